// The medicine machine: an ingredient dropped in runs the three stages (the pour, the brewing with the
// fading ingredient and the wandering gauges, dials and counter, the settling) and pops out a medicine;
// drops are refused meanwhile; an ingredient gone before the end makes nothing; the bottle's colour steps
// on a tap while idle and survives a reload.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PlaceTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/medical/pharmacy/MedicineMachineItem.hpp"
#include "tests/items/medical/MedicalFixture.hpp"
#include "tests/items/place/shop/ShopFixture.hpp"

namespace items_test {
namespace {

class MedicineMachine : public MedicalFixture {
  protected:
    void SetUp() override {
        MedicalFixture::SetUp();
        MakeableRow("medicine");
        removals = world.createObject("Removals")->addComponent<RemovalLog>();
        removeHandler = EventObjectHandler(removals, &RemovalLog::OnRemove);
        GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, removeHandler);
    }
    void TearDown() override { GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, removeHandler); }

    MedicineMachineItem* MakeMachine(int savedColor = 0) {
        ModelSpec spec;
        spec.front = true;
        host::Object* root = MakeModel("MedicineMachine", spec);
        host::Object* modelObj = root->findChild("Model");
        Digits(modelObj);
        bottle = Button(modelObj, "Bottle", {-1.0f, 1.0f});
        for (host::Object* holder :
             {bottle, Child(modelObj, "Tube"), Child(modelObj, "RedBar"), Child(modelObj, "BlueBar")})
            Child(holder, "WaterFill")->addComponent<host::SpriteRenderer>();
        Child(Child(modelObj, "ClockA"), "Pointer");
        Child(Child(modelObj, "ClockB"), "Pointer");
        num = Child(modelObj->findChild("Front"), "Num");
        for (const char* digit : {"0", "1", "2"}) Child(num, digit)->addComponent<host::SpriteRenderer>();
        Child(modelObj, "CreatePoint", {1.0f, 1.0f});
        Child(modelObj, "CheckPoint", {1.0f, 0.5f});
        machineRow = Row("medicinemachine");
        machineRow->scriptType = 134;
        machineRow->canPlaceTypes = std::vector<int>{PlaceTypeConst::ELEMENT};
        machineRow->createIds = std::vector<std::string>{"medicine"};
        auto record = Record(machineRow);
        record->state = savedColor;
        auto* machine = root->addComponent<MedicineMachineItem>();
        machine->Init(record);
        return Add(machine);
    }

    BaseItem* Ingredient() {
        auto row = Row("herb");
        row->placeType = PlaceTypeConst::ELEMENT;
        return Add(MakePlain("Herb", row));
    }

    std::string Counter() const {
        std::string shown;
        for (const char* digit : {"0", "1", "2"}) {
            const auto* renderer = num->findChild(digit)->getComponent<host::SpriteRenderer>();
            shown += renderer->sprite() ? renderer->sprite()->name() : "?";
        }
        return shown;
    }
    static float Fill(const host::SpriteRenderer* liquid) { return liquid->material().getFloat("_Fill"); }
    void TapBottle(MedicineMachineItem* machine) {
        ForgetSounds();
        const host::Vec3 at = bottle->position();
        touch.curPos = {at.x, at.y};
        machine->TouchDown(touch);
        machine->TouchUp(touch);
    }

    std::shared_ptr<ItemData> machineRow;
    host::Object* bottle = nullptr;
    host::Object* num = nullptr;
    RemovalLog* removals = nullptr;
    EventObjectHandler removeHandler;
};

TEST_F(MedicineMachine, AnIngredientRunsThePourTheBrewingAndTheSettlingThenAMedicinePopsOut) {
    MedicineMachineItem* machine = MakeMachine();
    EXPECT_NEAR(Fill(machine->tubeWater.get()), MedicineMachineItem::TUBE_NORMAL_FILL, 1e-6f);
    BaseItem* herb = Ingredient();
    ASSERT_TRUE(machine->AttachItem(herb, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(machine->anim, MedicineMachineItem::Anim::Running);
    EXPECT_FALSE(herb->coll->enabled());
    EXPECT_FALSE(machine->CanPlaceItem(Ingredient()));

    Seconds(0.5f);
    EXPECT_EQ(machine->stage, 0);
    EXPECT_NEAR(machine->bottleFillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(machine->tubeFillAmount, 0.5f, 0.03f);
    const host::Vec3 shaken = machine->model->localPosition();
    EXPECT_LE(std::abs(shaken.x), 0.02f);
    EXPECT_LE(std::abs(shaken.y), 0.02f);
    EXPECT_EQ(Counter().size(), 3u);

    Seconds(2.0f);
    EXPECT_EQ(machine->stage, 1);
    EXPECT_NEAR(herb->sprites.front()->color().a, 0.5f, 0.03f);
    for (float bar : {machine->redFillAmount, machine->blueFillAmount}) {
        EXPECT_GE(bar, MedicineMachineItem::BAR_MIN_FILL);
        EXPECT_LE(bar, MedicineMachineItem::BAR_MAX_FILL);
    }
    for (float angle : {machine->pointer1.angle, machine->pointer2.angle}) {
        EXPECT_GE(angle, MedicineMachineItem::MIN_ANGLE);
        EXPECT_LE(angle, MedicineMachineItem::MAX_ANGLE);
    }
    EXPECT_TRUE(removals->removed.empty());

    Seconds(1.6f);
    EXPECT_EQ(machine->stage, 2);
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{herb->Index()});
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::EXPLODE));
    EXPECT_EQ(Counter(), "000");
    EXPECT_EQ(machine->model->localPosition().x, 0.0f);

    Seconds(1.0f);
    EXPECT_EQ(machine->anim, MedicineMachineItem::Anim::Static);
    EXPECT_NEAR(machine->bottleFillAmount, 1.0f, 0.03f);
    EXPECT_TRUE(machine->CanPlaceItem(Ingredient()));
}

TEST_F(MedicineMachine, AnIngredientGoneBeforeTheEndMakesNothingAndOtherItemsStartNoRun) {
    MedicineMachineItem* machine = MakeMachine();
    BaseItem* other = Add(MakePlain("Toy", Row("toy")));
    ASSERT_TRUE(machine->AttachItem(other, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(machine->anim, MedicineMachineItem::Anim::Static);

    BaseItem* herb = Ingredient();
    ASSERT_TRUE(machine->AttachItem(herb, DepthType::Front, BaseItem::AttachType::Place, false));
    Seconds(2.0f);
    Remove(herb);
    Seconds(3.1f);
    EXPECT_EQ(machine->anim, MedicineMachineItem::Anim::Static);
    EXPECT_TRUE(removals->removed.empty());
    EXPECT_EQ(made, 0);
}

TEST_F(MedicineMachine, TheBottleStepsItsColourWhileIdleAndTheColourSurvivesAReload) {
    MedicineMachineItem* machine = MakeMachine(5);
    EXPECT_EQ(machine->colorIndex, 5);
    TapBottle(machine);
    EXPECT_EQ(machine->colorIndex, 0);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    TapBottle(machine);
    EXPECT_EQ(machine->colorIndex, 1);
    EXPECT_EQ(machine->bottleWater->color32(), (host::Color32{255, 151, 57, 255}));

    ASSERT_TRUE(machine->AttachItem(Ingredient(), DepthType::Front, BaseItem::AttachType::Place, false));
    TapBottle(machine);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_EQ(machine->colorIndex, 1);

    JsonValue packed = JsonValue::MakeObject();
    machine->PackData(packed);
    std::string problems;
    auto record = BaseItem::UnpackData(packed, machineRow, problems);
    EXPECT_EQ(record->state, 1);
    EXPECT_EQ(MakeMachine(7)->colorIndex, 0);
}

}  // namespace
}  // namespace items_test
