// The click behaviours: the shown part and its sounds, the animated two-state item, the open/close
// switch with and without its animation, and the decaying swing.
#include <gtest/gtest.h>

#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ClickAnimChangerItem.hpp"
#include "items/framework/ClickChangerItem.hpp"
#include "items/framework/ClickShowItem.hpp"
#include "items/framework/ClickSwingItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Rows and models for the click items. Models are complete before the item is initialised on them,
// and State reads back what an item would save.
class Clicks : public BehaviourFixture {
  protected:
    // The order of the two sounds matters. ClickShowItem picks by the state it enters, so showing
    // plays the second. The other two-state items here pick by the state they leave: opening the
    // switch plays the first, and going from B to A plays the second.
    std::shared_ptr<ItemData> TwoSounds(const std::string& id) {
        auto row = Row(id);
        row->canTouch = true;
        row->quicklyClickSound = std::vector<std::string>{"sound_off", "sound_on"};
        return row;
    }

    // A model with the shape children "Open" and "Close", each a collider placed in the model.
    host::Object* SwitchModel(const std::string& name) {
        // The two shapes differ in size and offset, so a test can tell which of them the item's
        // own collider was taken from.
        host::Object* root = MakeModel(name);
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "Open", {0.5f, 0.0f})->addComponent<host::BoxCollider>()->setSize({2.0f, 1.0f});
        auto* closed = Child(modelObject, "Close", {0.0f, 0.25f})->addComponent<host::BoxCollider>();
        closed->setSize({1.0f, 1.0f});
        closed->setOffset({0.0f, 0.25f});
        return root;
    }

    static const JsonValue* State(BaseItem* item) {
        // Static so that the returned pointer stays valid after the call, but only until the next
        // call, which overwrites the object. The result is null when the item saved no state.
        static JsonValue obj;
        obj = JsonValue::MakeObject();
        item->PackData(obj);
        return obj.Find(AttributeName::STATE);
    }
};

TEST_F(Clicks, AShowingItemTogglesItsPartWithTheSwitchAndTheSoundOfTheNewState) {
    auto row = TwoSounds("8001");
    row->scriptParams = "Flame";
    host::Object* root = MakeModel("Stove");
    // The child's name must equal the row's script parameter, which is how the item finds the part
    // to show.
    host::Object* flame = Child(root->findChild("Model"), "Flame");
    auto* stove = Build<ClickShowItem>(root, row);
    // Saved as hidden: the part stays as the model shows it.
    EXPECT_TRUE(flame->activeSelf());
    // The saved state and the picture disagree until the first tap: state 0 with the flame
    // visible. That tap moves the state to Show without changing what is seen, and only the second
    // one hides the flame.
    EXPECT_EQ(State(stove)->AsInt(), 0);

    stove->QuicklyTouch(touch);
    EXPECT_EQ(stove->state, ClickShowItem::State::Show);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    EXPECT_TRUE(SoundsAndPool::Played("sound_on"));
    EXPECT_FALSE(SoundsAndPool::Played("sound_off"));
    EXPECT_EQ(State(stove)->AsInt(), 1);

    // Played looks at everything since the last clearing, so without this the sound_on of the
    // first tap would fail the check below.
    ForgetSounds();
    stove->QuicklyTouch(touch);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(SoundsAndPool::Played("sound_off"));
    EXPECT_FALSE(SoundsAndPool::Played("sound_on"));
}

TEST_F(Clicks, AnAnimatedTwoStateItemTakesTheShapeOfItsStateAndPlaysBetweenThem) {
    auto row = TwoSounds("8002");
    host::Object* root = MakeModel("Register");
    host::Object* modelObject = root->findChild("Model");
    Child(modelObject, "State1")->addComponent<host::BoxCollider>()->setSize({1.0f, 1.0f});
    Child(modelObject, "State2")->addComponent<host::BoxCollider>()->setSize({1.0f, 2.0f});
    FrameAnimation* drawer = Frames(modelObject, 3);
    // Not made through Build, because the record needs its state of 1 before Init reads it.
    auto* till = root->addComponent<ClickAnimChangerItem>();
    auto record = Record(row);
    record->state = 1;
    till->Init(record);
    till->ResetState();
    EXPECT_EQ(till->state, ClickAnimChangerItem::State::B);
    // State B rests on the last of the three frames, index 2.
    EXPECT_EQ(drawer->curFrame, 2);
    EXPECT_EQ(till->coll->size(), (host::Vec2{1.0f, 2.0f}));

    // State and collider change within the tap itself and only the picture lags behind, playing
    // backwards from B to A. ClickChangerItem differs: with an animation it changes state when the
    // animation ends.
    till->QuicklyTouch(touch);
    EXPECT_EQ(till->state, ClickAnimChangerItem::State::A);
    EXPECT_TRUE(drawer->isReversed && drawer->isPlaying);
    EXPECT_EQ(till->coll->size(), (host::Vec2{1.0f, 1.0f}));
    EXPECT_TRUE(SoundsAndPool::Played("sound_on"));
    // While the drawer moves a tap changes nothing.
    till->QuicklyTouch(touch);
    EXPECT_EQ(till->state, ClickAnimChangerItem::State::A);
    // State A is saved as an explicit 0, whereas the switch saves nothing when closed.
    EXPECT_EQ(State(till)->AsInt(), 0);
}

TEST_F(Clicks, ASwitchWithoutAnimationChangesAtOnceAndIsArchivedOnlyWhenOpen) {
    host::Object* root = SwitchModel("Lamp switch");
    auto* lamp = Build<ClickChangerItem>(root, TwoSounds("8003"));
    host::Object* open = lamp->open.get();
    host::Object* close = lamp->close.get();
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(close->activeSelf());
    // The Close part sits at y 0.25 and its collider is offset by another 0.25, which makes 0.5 in
    // the model's space.
    EXPECT_EQ(lamp->coll->offset(), (host::Vec2{0.0f, 0.5f}));
    // Closed is the default, so a closed switch leaves the key out altogether.
    EXPECT_EQ(State(lamp), nullptr);

    lamp->QuicklyTouch(touch);
    EXPECT_EQ(lamp->state, ClickChangerItem::State::Open);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    // The part's collider is placed within the model by the part's own position.
    EXPECT_EQ(lamp->coll->offset(), (host::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(lamp->coll->size(), (host::Vec2{2.0f, 1.0f}));
    EXPECT_TRUE(SoundsAndPool::Played("sound_off"));
    EXPECT_EQ(State(lamp)->AsInt(), 1);
}

TEST_F(Clicks, AnAnimatedSwitchIgnoresTapsWhileItPlaysAndChangesWhenItEnds) {
    host::Object* root = SwitchModel("Door");
    FrameAnimation* door = Frames(root->findChild("Model"), 3);
    auto* item = Build<ClickChangerItem>(root, TwoSounds("8004"));
    item->QuicklyTouch(touch);
    EXPECT_EQ(item->anim, ClickChangerItem::Anim::Open);
    item->QuicklyTouch(touch);
    // Had the second tap been taken, the door would now be playing backwards.
    EXPECT_FALSE(door->isReversed);
    EXPECT_EQ(item->state, ClickChangerItem::State::Close);
    // This overload steps the world, while the one with an object adds an animation. Thirty steps
    // are more than the three-frame door needs to finish.
    Frames(30);
    EXPECT_EQ(item->anim, ClickChangerItem::Anim::Static);
    EXPECT_EQ(item->state, ClickChangerItem::State::Open);
    EXPECT_EQ(door->curFrame, 2);
}

TEST_F(Clicks, ASwingCalmsDownOverSixteenDecaysAndATapWhileSwingingOnlyClicks) {
    auto row = Row("8005");
    row->canTouch = true;
    row->quicklyClickSound = std::vector<std::string>{"sound_bell"};
    host::Object* root = MakeModel("Rope swing");
    host::Object* seat = Child(root->findChild("Model"), "Swing");
    auto* swing = Build<ClickSwingItem>(root, row);
    EXPECT_FLOAT_EQ(swing->SHAKE_ANGLE, 24.0f);

    swing->QuicklyTouch(touch);
    EXPECT_TRUE(swing->isShake);
    EXPECT_TRUE(SoundsAndPool::Played(AudioConst::BTN_1));
    // Lets the seat move away from rest, so that the next tap lands in the middle of a swing.
    Frames(5);
    EXPECT_NE(seat->localRotation(), 0.0f);
    ForgetSounds();
    swing->QuicklyTouch(touch);
    EXPECT_TRUE(SoundsAndPool::Played("sound_bell"));
    EXPECT_FALSE(SoundsAndPool::Played(AudioConst::BTN_1));

    float widest = 0.0f;
    int frames = 0;
    // The limit turns a swing that never settles into a failed check instead of an endless loop.
    while (swing->isShake && frames < 2000) {
        world.step();
        ++frames;
        widest = std::max(widest, std::fabs(swing->curSinVal));
    }
    EXPECT_FALSE(swing->isShake);
    // Each decay moves the index on by one, and the swing stops once the sixteenth is reached.
    EXPECT_EQ(swing->nextIndex, 16);
    EXPECT_LE(widest, 24.0f + 1e-3f);
    EXPECT_FLOAT_EQ(swing->shakeAngle, 0.0f);
    // Angles may be reported from 0 to 360, so a seat resting at 359.5 is read as -0.5 and counts
    // as nearly upright.
    EXPECT_LT(
        std::fabs(seat->localRotation() > 180.0f ? seat->localRotation() - 360.0f : seat->localRotation()),
        1.0f);

    // A configured amplitude.
    row->scriptParams = "10.5";
    // The amplitude is read from the row when an item is built, so changing the shared row affects
    // only the signs made after it. Text that is not a number, such as "wide", falls back to 24.
    EXPECT_FLOAT_EQ(Build<ClickSwingItem>(MakeModel("Sign"), row)->SHAKE_ANGLE, 10.5f);
    row->scriptParams = "wide";
    EXPECT_FLOAT_EQ(Build<ClickSwingItem>(MakeModel("Sign"), row)->SHAKE_ANGLE, 24.0f);
}

}  // namespace
}  // namespace items_test
