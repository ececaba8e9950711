// Heaters: the grill that switches on with anything on it and toasts only its burnable children, the oven
// that heats while closed with something inside, the bread maker's 3 s and pop-up, and the gas stove's
// knob, burner and sound (on after a carry too), each with its saved state.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/anim/particle_system.hpp"
#include "items/place/food/FoodItem.hpp"
#include "items/place/heaters/BreakMakerItem.hpp"
#include "items/place/heaters/BurnItem.hpp"
#include "items/place/heaters/GasStoveItem.hpp"
#include "items/place/heaters/OvenItem.hpp"
#include "tests/items/place/PlaceItemFixture.hpp"

namespace items_test {
namespace {

// The rows name the effect by this short name, while SetUp registers it with the effect folder's
// path in front.
constexpr const char* SMOKE = "efc_smoke";
// The body colour of fully toasted food. Food that has not been toasted is plain white, so any
// step of toasting shows as a difference from 255, 255, 255.
constexpr Color32 TOASTED{255, 190, 160, 255};

// Each test builds a heater with its smoke points, puts food or a plate on it through AttachItem,
// lets time pass, and reads the heater's state, looping sound, smoke and the food's colour. Saved
// states are tested by giving the record a state before Init.
class Heaters : public PlaceItemFixture {
  protected:
    void SetUp() override {
        PlaceItemFixture::SetUp();
        // The effect has to be registered before a heater switches on and asks for its smoke.
        SoundsAndPool::Register(std::string(PathConst::EFFECT) + SMOKE);
    }

    std::shared_ptr<ItemData> HeaterRow(const std::string& id, int scriptType) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->effect = SMOKE;
        return row;
    }

    // A heater model with smoke points "Efc1", "Efc2" (a grill) or "Efc" (the others).
    template <class T>
    T* Heater(std::shared_ptr<ItemData> row, std::initializer_list<const char*> points, int state = 0) {
        host::Object* root = MakeModel(row->id);
        // The smoke points go below Model before the component starts, since the smoke is later
        // hung on the nodes with these names.
        for (const char* point : points) Child(root->findChild("Model"), point);
        auto* heater = root->addComponent<T>();
        auto record = Record(row);
        // The state must be in the record before Init, which is where a heater takes up what was
        // saved.
        record->state = state;
        heater->Init(record);
        return Add(heater);
    }

    FoodItem* Food(const std::string& id = "bread") {
        auto row = Row(id);
        row->scriptType = ItemScriptTypeConst::FOOD;
        // This flag is what sets food apart from the plate: both switch a grill on, but only
        // things that can burn are toasted.
        row->canBurn = true;
        return Add(MakePlain<FoodItem>("Food", row));
    }

    BaseItem* Plate() { return Add(MakePlain("Plate", Row("plate"))); }

    static bool Smoking(const SpawnHandle& efc) {
        host::Transform* smoke = efc.get();
        // A heater that was switched off keeps its smoke and only stops the looping, so a filled
        // handle alone does not mean smoke. An empty handle counts as not smoking.
        return smoke && smoke->getComponent<host::ParticleSystem>()->isLooping();
    }

    // A frame lasts 0.02 s. Adding 0.5 rounds to the nearest frame, so 0.3 s gives 15 frames even
    // if the division comes out slightly below 15.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(Heaters, AGrillSmokesWithAnythingOnItAndToastsOnlyTheBurnableThingsOnIt) {
    auto* grill = Heater<BurnItem>(HeaterRow("grill", ItemScriptTypeConst::BURN), {"Efc1", "Efc2"});
    BaseItem* plate = Plate();
    FoodItem* onPlate = Food("sausage");
    // The sausage lies on the plate and the plate on the grill, so the sausage is not the grill's
    // own child. That is why it has to stay white.
    ASSERT_TRUE(plate->AttachItem(onPlate, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_TRUE(grill->AttachItem(plate, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(grill->state, BurnItem::State::Burn);
    EXPECT_EQ(Loop(grill), "sound_grilling");
    ASSERT_EQ(grill->smokeEfcs.size(), 2u);
    EXPECT_TRUE(Smoking(grill->smokeEfcs[0]) && Smoking(grill->smokeEfcs[1]));
    // Each smoke hangs on its own point, in the order of the points.
    EXPECT_EQ(grill->smokeEfcs[1]->parent(), grill->model->findChild("Efc2"));

    FoodItem* bread = Food();
    ASSERT_TRUE(grill->AttachItem(bread, DepthType::Front, BaseItem::AttachType::Place, false));
    // 11 steps of more than 0.6 s.
    Seconds(11 * 0.62f);
    // 11 times 0.62 s is 6.82 s, or 341 frames. The 0.02 s above 0.6 in each step leaves room for
    // a step that ends on the frame after.
    EXPECT_EQ(bread->bodyColor, TOASTED);
    EXPECT_EQ(onPlate->bodyColor, (Color32{255, 255, 255, 255}));

    grill->ReleaseAttachItem(bread);
    // The plate is still there, so taking the bread away changes nothing. Only when the last thing
    // leaves does the grill go out.
    EXPECT_EQ(grill->state, BurnItem::State::Burn);
    grill->ReleaseAttachItem(plate);
    EXPECT_EQ(grill->state, BurnItem::State::Normal);
    EXPECT_EQ(Loop(grill), "");
    EXPECT_FALSE(Smoking(grill->smokeEfcs[0]));
    // Switched on again, it uses the smoke it has.
    ASSERT_TRUE(grill->AttachItem(bread, DepthType::Front, BaseItem::AttachType::Place, false));
    // Two smokes and not four: switching on again starts the existing ones instead of spawning
    // more.
    EXPECT_EQ(grill->smokeEfcs.size(), 2u);
    EXPECT_TRUE(Smoking(grill->smokeEfcs[0]));

    // Without an effect there is no smoke, only the sizzle.
    auto quietRow = HeaterRow("quietgrill", ItemScriptTypeConst::BURN);
    // The smoke point is still in the model, so the missing smoke is due to the empty effect
    // alone.
    quietRow->effect.clear();
    auto* quiet = Heater<BurnItem>(quietRow, {"Efc1"});
    ASSERT_TRUE(quiet->AttachItem(Plate(), DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(quiet->smokeEfcs.empty());
    EXPECT_EQ(Loop(quiet), "sound_grilling");
}

TEST_F(Heaters, AnOvenHeatsWhileClosedWithSomethingInside) {
    auto* oven = Heater<OvenItem>(HeaterRow("oven", ItemScriptTypeConst::OVEN), {"Efc"});
    oven->SetState(static_cast<int>(ContainerItem::State::Close));
    // Being closed is not enough: with nothing inside the oven stays cold. The check after the
    // cake goes in shows the other half, food in an open oven.
    EXPECT_FALSE(oven->isBurn);
    oven->SetState(static_cast<int>(ContainerItem::State::Open));
    FoodItem* cake = Food("cake");
    ASSERT_TRUE(oven->AttachItem(cake, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(oven->isBurn);
    // The tap closes the oven, and with the cake already inside this is the moment both conditions
    // hold.
    oven->QuicklyTouch(touch);
    EXPECT_EQ(oven->state, ContainerItem::State::Close);
    EXPECT_TRUE(oven->isBurn);
    EXPECT_TRUE(Smoking(oven->smokeEfc));
    EXPECT_EQ(Loop(oven), "sound_grilling");
    Seconds(11 * 0.62f);
    EXPECT_EQ(cake->bodyColor, TOASTED);

    oven->QuicklyTouch(touch);
    EXPECT_FALSE(oven->isBurn);
    EXPECT_FALSE(Smoking(oven->smokeEfc));
    EXPECT_EQ(Loop(oven), "");

    // Saved closed with food inside, it heats again once the place resets it.
    auto* loaded = Heater<OvenItem>(HeaterRow("oven", ItemScriptTypeConst::OVEN), {"Efc"});
    ASSERT_TRUE(loaded->AttachItem(Food("pie"), DepthType::Front, BaseItem::AttachType::Place, true));
    // On loading, the food is attached after Init, so the oven cannot know its contents until
    // then; ResetState comes last and starts the heating.
    loaded->ResetState();
    EXPECT_TRUE(loaded->isBurn);
}

TEST_F(Heaters, ABreadMakerToastsFor3SecondsThenPopsTheBreadUp) {
    auto* maker = Heater<BreakMakerItem>(HeaterRow("breadmaker", ItemScriptTypeConst::BREAD_MAKER), {"Efc"});
    FoodItem* first = Food("toast1");
    ASSERT_TRUE(maker->AttachItem(first, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(maker->isBurn);
    EXPECT_TRUE(Smoking(maker->smokeEfc));
    EXPECT_TRUE(SoundsAndPool::Played("sound_break_maker_1"));
    Seconds(2.0f);
    // A second slice 2 s later starts the 3 s again for both.
    FoodItem* second = Food("toast2");
    ASSERT_TRUE(maker->AttachItem(second, DepthType::Front, BaseItem::AttachType::Place, false));
    // The first slice has now been in for 4.9 s, but the count began again with the second, which
    // has had 2.9 s. The next 0.2 s carry it past 3 s.
    Seconds(2.9f);
    EXPECT_EQ(maker->breakState, BreakMakerItem::BreakState::Static);
    Seconds(0.2f);
    EXPECT_EQ(maker->breakState, BreakMakerItem::BreakState::Completed);
    EXPECT_TRUE(SoundsAndPool::Played("sound_break_maker_2"));
    EXPECT_EQ(first->bodyColor, TOASTED);
    EXPECT_EQ(second->bodyColor, TOASTED);
    // The bread rises over a short time after the state changes, so its height is read only once
    // that has ended.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(second->object().localPosition().y, maker->UP_POSITION);
    JsonValue obj = JsonValue::MakeObject();
    maker->PackData(obj);
    // The saved 1 stands for done; the maker built below with state 1 starts out Completed.
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);

    // Taking one slice out stops the smoke and the toasting of the other, and readies the maker.
    maker->ReleaseAttachItem(first);
    EXPECT_FALSE(maker->isBurn);
    EXPECT_FALSE(Smoking(maker->smokeEfc));
    // The second slice is still inside, yet the maker goes back to Static, ready to start anew.
    EXPECT_EQ(maker->breakState, BreakMakerItem::BreakState::Static);

    // A maker saved done puts its bread back up without toasting it.
    auto* done =
        Heater<BreakMakerItem>(HeaterRow("breadmaker", ItemScriptTypeConst::BREAD_MAKER), {"Efc"}, 1);
    EXPECT_EQ(done->breakState, BreakMakerItem::BreakState::Completed);
    FoodItem* saved = Food("toast3");
    ASSERT_TRUE(done->AttachItem(saved, DepthType::Front, BaseItem::AttachType::Place, true));
    // No frame has passed since the attach: bread put back on loading is placed at the top at
    // once, without the rise.
    EXPECT_FLOAT_EQ(saved->object().localPosition().y, done->UP_POSITION);
    Seconds(1.0f);
    // One second is longer than a toasting step of about 0.6 s, so a maker that had started up
    // would have coloured the bread.
    EXPECT_EQ(saved->bodyColor, (Color32{255, 255, 255, 255}));
    // Attaching null is refused with false, also in the done state, where attached bread would be
    // moved up.
    EXPECT_FALSE(done->AttachItem(nullptr, DepthType::Front, BaseItem::AttachType::Place, true));
}

class GasStoves : public Heaters {
  protected:
    GasStoveItem* Stove(int state = 0, bool canDrag = false) {
        auto row = Row("gasstove");
        row->scriptType = ItemScriptTypeConst::GAS_STOVE;
        // The params name the child that the stove shows when lit and hides when off, so this has
        // to match the node made below.
        row->scriptParams = "Fire";
        row->canDrag = canDrag;
        row->dragSound = std::vector<std::string>{"sound_gas_stove"};
        host::Object* root = MakeModel("GasStove");
        // The flame starts hidden, so a test that finds it active knows the stove turned it on.
        // Both children must exist before Init, which sets them up for the saved state.
        Child(root->findChild("Model"), "Fire")->setActive(false);
        Child(root->findChild("Model"), "Button");
        auto* stove = root->addComponent<GasStoveItem>();
        auto record = Record(row);
        record->state = state;
        stove->Init(record);
        return Add(stove);
    }
    // The knob's turn in degrees: 0 is off and 90 is lit.
    static float Knob(GasStoveItem* stove) { return stove->button->localRotation(); }
};

TEST_F(GasStoves, ATapTurnsTheKnobAndLightsTheBurnerWithItsSoundAndASecondTapMeanwhileIsIgnored) {
    GasStoveItem* stove = Stove();
    stove->QuicklyTouch(touch);
    EXPECT_EQ(stove->state, ClickShowItem::State::Show);
    EXPECT_TRUE(stove->model->findChild("Fire")->activeSelf());
    EXPECT_EQ(Loop(stove), "sound_gas_stove");
    EXPECT_TRUE(stove->isPlayAnim);
    Seconds(0.2f);
    // State, flame and sound switch at the tap itself, while the knob follows evenly over 0.5 s:
    // after 0.2 s it has done 0.4 of the way, 36 degrees. The tolerance of 1 degree allows for
    // frame steps.
    EXPECT_NEAR(Knob(stove), 0.4f * 90.0f, 1.0f);
    // The knob is still turning, so this tap is dropped. If it counted, the state would go back to
    // Hide and the knob would not end at 90.
    stove->QuicklyTouch(touch);
    EXPECT_EQ(stove->state, ClickShowItem::State::Show);
    Seconds(0.4f);
    EXPECT_FALSE(stove->isPlayAnim);
    EXPECT_FLOAT_EQ(Knob(stove), 90.0f);

    stove->QuicklyTouch(touch);
    Seconds(0.6f);
    EXPECT_EQ(stove->state, ClickShowItem::State::Hide);
    EXPECT_FALSE(stove->model->findChild("Fire")->activeSelf());
    EXPECT_EQ(Loop(stove), "");
    EXPECT_FLOAT_EQ(Knob(stove), 0.0f);
}

TEST_F(GasStoves, ALitStoveGoesOnSoundingAfterACarryAndComesBackLit) {
    GasStoveItem* stove = Stove(1, true);
    EXPECT_EQ(stove->state, ClickShowItem::State::Show);
    // No time has passed since Init: a stove saved lit has its knob at 90 right away, without the
    // turn.
    EXPECT_FLOAT_EQ(Knob(stove), 90.0f);
    EXPECT_EQ(Loop(stove), "sound_gas_stove");
    touch.curPos = {40.0f, 40.0f};
    stove->lastTouchUpTime = -1.0f;
    stove->TouchDown(touch);
    // Held for 0.3 s, the touch is a carry and not a tap, so the stove stays lit and is saved as
    // 1.
    Seconds(0.3f);
    stove->TouchUp(touch);
    EXPECT_EQ(Loop(stove), "sound_gas_stove");
    JsonValue obj = JsonValue::MakeObject();
    stove->PackData(obj);
    EXPECT_EQ(obj.Find(AttributeName::STATE)->AsInt(), 1);

    // Off, a carry leaves it silent.
    GasStoveItem* off = Stove(0, true);
    EXPECT_FLOAT_EQ(Knob(off), 0.0f);
    off->lastTouchUpTime = -1.0f;
    off->TouchDown(touch);
    Seconds(0.3f);
    off->TouchUp(touch);
    EXPECT_EQ(off->state, ClickShowItem::State::Hide);
    // The carry and the burner use the same sound, so silence here shows that the end of a carry
    // brings the sound back only for a lit stove.
    EXPECT_EQ(Loop(off), "");
}

}  // namespace
}  // namespace items_test
