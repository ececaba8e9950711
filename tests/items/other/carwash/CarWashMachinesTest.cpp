// The brush machine and the dryer: each tap's step of their three-state cycles with its timing, sound and
// effect, taps during a transition, the cars in the brush's frame sparkling, where the wind hangs, and
// the states they keep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/pool/SpawnPool.hpp"
#include "core/save/JsonValue.hpp"
#include "host/anim/particle_system.hpp"
#include "items/other/carwash/CarBrushItem.hpp"
#include "items/other/carwash/CarDryerItem.hpp"
#include "items/other/carwash/DryerItem.hpp"
#include "tests/core/client/CoreTestKit.hpp"
#include "tests/items/other/carwash/CarFixture.hpp"

namespace items_test {
namespace {

using S = ItemScriptTypeConst;

// Adds the sounds, camera and effects the machines need, builders for both machines, and readers
// for what can be heard, seen and saved. The cars come from the base fixture.
class CarWashMachines : public Cars {
  protected:
    // The base has to be set up first, since the camera is made in its world. Clips and effects
    // must be in place before a machine is built, because one restored in state 2 shows its effect
    // at once.
    void SetUp() override {
        Cars::SetUp();
        for (const char* clip : {"sound_car_brush_1", "sound_car_brush_2", "sound_dryer_open",
                                 "sound_car_dryer", "sound_dryer_close"}) {
            content.writeClip(clip, 0.5);
        }
        AudioManager::Instance().camera = coretest::makeMainCamera(world);
        for (const char* effect : {"efc_bubbles", "efc_wind", "efc_blink_1"}) {
            SoundsAndPool::Register(std::string(PathConst::EFFECT) + effect);
        }
    }

    // The row carries what both machines share; the effect name goes into dragEfc, although here
    // the effect is started by a tap or a restored state and not by a drag.
    std::shared_ptr<ItemData> MachineRow(const std::string& id, int scriptType, const std::string& effect) {
        auto row = Row(id);
        row->scriptType = scriptType;
        row->canTouch = true;
        row->dragEfc = effect;
        return row;
    }

    // Two brushes with three discs each, made before Init so that the item can find them. state is
    // the saved state to restore: 0 lowered, 1 raised, 2 raised and rolling.
    CarBrushItem* Brush(int state = 0, const std::string& effect = "efc_bubbles") {
        host::Object* root = MakeModel("Brush");
        host::Object* modelObject = root->findChild("Model");
        for (int b = 0; b < 2; ++b) {
            host::Object* brush = Child(modelObject, "Brush");
            for (const char* disc : {"A", "B", "C"}) Child(brush, disc);
        }
        Child(modelObject, "Efc");
        auto record = Record(MachineRow("brush", S::CAR_BRUSH, effect));
        record->state = state;
        auto* item = root->addComponent<CarBrushItem>();
        item->Init(record);
        return Add(item);
    }

    // T selects the class to build, and the result is handed back as CarDryerItem, so T has to
    // derive from it. This lets one test run both classes through the same pointer type. The
    // script type in the row stays CAR_DRYER for either class.
    template <class T = CarDryerItem>
    CarDryerItem* Dryer(int state = 0, const std::string& effect = "efc_wind") {
        host::Object* root = MakeModel("Dryer");
        host::Object* modelObject = root->findChild("Model");
        Child(modelObject, "Cover");
        host::Object* group = Child(modelObject, "Dryers");
        for (int k = 0; k < 2; ++k)
            Child(Child(Child(group, "Dryer"), "Head", {0.5f, 1.0f}), "Efc", {0.2f, 0.3f});
        auto record = Record(MachineRow("dryer", S::CAR_DRYER, effect));
        record->state = state;
        auto* item = root->addComponent<T>();
        item->Init(record);
        return Add(item);
    }

    // The clip looping on the item's own voice; empty when it is silent, released or playing once.
    static std::string Loop(const BaseItem* item) {
        const host::AudioSource* voice = item->audioPlayer ? item->audioPlayer->source.get() : nullptr;
        if (!voice || !voice->clip() || !voice->loop() || !voice->isPlaying()) return "";
        return voice->clip()->name();
    }
    // An empty handle counts as not looping. An effect that was told to stop may still be spawned
    // while its last particles fade, so the loop flag is asked and not whether the effect exists.
    static bool Looping(const SpawnHandle& effect) {
        const host::Transform* trans = effect.get();
        return trans && trans->getComponent<host::ParticleSystem>()->isLooping();
    }
    // Counts across the whole pool and matches part of the name, so an instance whose name has
    // something added to it is counted too.
    static std::size_t Sparkles() {
        std::size_t count = 0;
        for (const SpawnHandle& effect : GamePoolManager::Instance().pool->SpawnedInstances()) {
            if (effect->name().find("efc_blink_1") != std::string::npos) ++count;
        }
        return count;
    }
    // Brings an angle into -180 to 180, so a head read as 350 degrees compares as -10.
    static float Degrees(float a) { return std::remainder(a, 360.0f); }
    static float BrushY(const CarBrushItem* brush) { return brush->brushes.front()->localPosition().y; }
    static float CollHeight(const BaseItem* item) { return item->coll->size().y; }
    // A missing state key reads as 0, the lowered state, while a key that holds no integer gives
    // -1 and fails every comparison made here.
    static int SavedState(BaseItem* item) {
        JsonValue obj = JsonValue::MakeObject();
        item->PackData(obj);
        const JsonValue* state = obj.Find(AttributeName::STATE);
        return state ? state->AsInt().value_or(-1) : 0;
    }
    // Rounds to the nearest whole frame of 0.02 s: 0.5 s is 25 frames, and 0.75 s, being 37.5,
    // becomes 38. Adding 0.5 keeps a quotient just below a whole number from losing a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    coretest::ScratchContent content{"car-wash-machines"};
};

TEST_F(CarWashMachines, TheBrushRisesRollsAndLowersOneTapAtATimeAndTheCarsInItsFrameSparkle) {
    // Two cars stand within the brush's frame and a third at x 10, well outside it, so the count
    // of sparkles at the end has to be 2 and not 3.
    CarItem* inside = Car(false, 3, 3);
    inside->object().setPosition({0.0f, 1.5f, 0.0f});
    CarItem* alsoInside = Car(false, 3, 3);
    alsoInside->object().setPosition({-2.0f, 3.0f, 0.0f});
    Car(false, 3, 3)->object().setPosition({10.0f, 1.5f, 0.0f});
    CarBrushItem* brush = Brush();
    EXPECT_FLOAT_EQ(BrushY(brush), CarBrushItem::DOWN_Y);
    // The touch box follows the state: low while the brushes are down, 4.8 high as soon as the tap
    // to raise them is taken.
    EXPECT_FLOAT_EQ(CollHeight(brush), 0.81f);
    // Discs are laid last first in front of their brush.
    EXPECT_FLOAT_EQ(brush->balls.front()->localPosition().z, -0.00003f);
    EXPECT_FLOAT_EQ(brush->brushes.front()->localPosition().z, 0.00004f);

    brush->QuicklyTouch(touch);
    // The state names the goal and changes with the tap itself; animState tells whether the
    // movement towards it is still going on.
    EXPECT_EQ(brush->state, CarBrushItem::State::UpStatic);
    EXPECT_FLOAT_EQ(CollHeight(brush), 4.8f);
    Seconds(0.5f);
    // Half way through the first second the brushes are 2 units up, and 1.1 s after the tap they
    // must rest exactly on UP_Y without running past it.
    EXPECT_NEAR(BrushY(brush), CarBrushItem::DOWN_Y + 2.0f, 1e-3f);
    brush->QuicklyTouch(touch);  // while rising: nothing
    EXPECT_EQ(brush->state, CarBrushItem::State::UpStatic);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(BrushY(brush), CarBrushItem::UP_Y);
    EXPECT_EQ(brush->animState, CarBrushItem::Anim::Static);

    brush->QuicklyTouch(touch);
    EXPECT_EQ(brush->state, CarBrushItem::State::UpRoll);
    EXPECT_TRUE(Looping(brush->bubbleEfc));
    EXPECT_EQ(Loop(brush), "sound_car_brush_2");
    Seconds(1.0f);
    // The discs gain 90 a second from rest. After three seconds the speed has to equal MAX_SPEED
    // exactly, so it settles there and does not go on growing.
    EXPECT_NEAR(brush->speed, 90.0f, 1e-2f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(brush->speed, CarBrushItem::MAX_SPEED);
    // Both angles are reduced first, because ballAngle and the rotation read back may differ by
    // whole turns.
    EXPECT_NEAR(Degrees(brush->balls.back()->rotation()), Degrees(brush->ballAngle), 1e-2f);

    brush->QuicklyTouch(touch);
    EXPECT_EQ(brush->state, CarBrushItem::State::Down);
    EXPECT_FALSE(Looping(brush->bubbleEfc));
    // The discs run down for two seconds before the brushes move; the loop ends with them.
    Seconds(1.9f);
    // At 1.9 s the discs are still running down, so the brushes have not moved, the rolling sound
    // goes on and no car sparkles yet. At 2.1 s the speed is exactly 0 and the sound has ended.
    EXPECT_FLOAT_EQ(BrushY(brush), CarBrushItem::UP_Y);
    EXPECT_EQ(Loop(brush), "sound_car_brush_2");
    EXPECT_EQ(Sparkles(), 0u);
    Seconds(0.2f);
    EXPECT_EQ(brush->speed, 0.0f);
    EXPECT_EQ(Loop(brush), "");
    // This brings the time since the tap to 3.2 s, enough for the two seconds of running down and
    // the lowering after it.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(BrushY(brush), CarBrushItem::DOWN_Y);
    EXPECT_EQ(brush->animState, CarBrushItem::Anim::Static);
    EXPECT_FLOAT_EQ(CollHeight(brush), 0.81f);
    // The sparkle comes at the end of the whole cycle, one for each car in the frame.
    EXPECT_EQ(Sparkles(), 2u);
    EXPECT_TRUE(SoundsAndPool::Played("sound_blink"));
}

TEST_F(CarWashMachines, TheMachinesComeBackInTheirSavedStatesWithTheirEffectAndNoSound) {
    // Machines of earlier rounds stay in the scene, so from the first dryer on there is a brush
    // machine present as well. The checks here hold either way.
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        CarBrushItem* brush = Brush(state);
        EXPECT_EQ(SavedState(brush), state);
        // States 1 and 2 share the raised position; what sets 2 apart is the running effect.
        EXPECT_FLOAT_EQ(BrushY(brush), state == 0 ? CarBrushItem::DOWN_Y : CarBrushItem::UP_Y);
        EXPECT_EQ(Looping(brush->bubbleEfc), state == 2);
        // Even the rolling state comes back silent: its loop starts with a tap, not with loading.
        EXPECT_EQ(Loop(brush), "");
        CarDryerItem* dryer = Dryer(state);
        EXPECT_EQ(SavedState(dryer), state);
        EXPECT_FLOAT_EQ(dryer->cover->localPosition().x,
                        state == 0 ? CarDryerItem::COVER_CLOSE_X : CarDryerItem::COVER_OPEN_X);
        // The heads are turned only in the blowing state, and a restored machine has them there at
        // once, without the movement a tap would play.
        EXPECT_NEAR(Degrees(dryer->dryers.front()->child(0)->rotation()),
                    state == 2 ? CarDryerItem::LAUNCH_ANGLE : 0.0f, 1e-3f);
        EXPECT_EQ(Looping(dryer->windEfc), state == 2);
    }
    // A restored rolling brush starts its discs from rest.
    CarBrushItem* rolling = Brush(2);
    Seconds(1.0f);
    // The same gain as after a tap: the saved state brings back the rolling but not the speed
    // reached before saving.
    EXPECT_NEAR(rolling->speed, 90.0f, 1e-2f);

    // A state it does not have is read as lowered, and the taps still move it.
    CarBrushItem* damaged = Brush(7);
    EXPECT_EQ(damaged->state, CarBrushItem::State::Down);
    damaged->QuicklyTouch(touch);
    EXPECT_EQ(damaged->state, CarBrushItem::State::UpStatic);
    CarDryerItem* damagedDryer = Dryer(-3);
    EXPECT_EQ(damagedDryer->state, CarDryerItem::State::Down);
    // The value written is the corrected one, so the bad -3 does not get into the next save.
    EXPECT_EQ(SavedState(damagedDryer), 0);
}

TEST_F(CarWashMachines, TheDryerOpensRisesBlowsAndClosesOneTapAtATime) {
    struct Kind {
        const char* name;
        CarDryerItem* (CarWashMachines::*make)(int, const std::string&);
    };
    // Default arguments do not apply in a call through a member pointer, which is why the state
    // and the effect name are both passed below.
    for (const Kind kind : {Kind{"car dryer", &CarWashMachines::Dryer<CarDryerItem>},
                            Kind{"dryer", &CarWashMachines::Dryer<DryerItem>}}) {
        SCOPED_TRACE(kind.name);
        CarDryerItem* dryer = (this->*kind.make)(0, "efc_wind");
        // The last dryer's head is watched here, while the test of restored states looks at the
        // first one, so between them both heads are covered.
        const host::Transform* head = dryer->dryers.back()->child(0);
        const host::Transform* group = dryer->dryersTrans.get();
        EXPECT_FLOAT_EQ(group->localPosition().y, CarDryerItem::DOWN_Y);

        dryer->QuicklyTouch(touch);
        EXPECT_EQ(dryer->state, CarDryerItem::State::UpStatic);
        Seconds(0.5f);  // the cover opens first
        EXPECT_NEAR(dryer->cover->localPosition().x, 0.1f, 1e-3f);
        EXPECT_FLOAT_EQ(group->localPosition().y, CarDryerItem::DOWN_Y);
        dryer->QuicklyTouch(touch);  // while it moves: nothing
        EXPECT_EQ(dryer->state, CarDryerItem::State::UpStatic);
        // With the 0.5 s above this makes 1.8 s, time for the cover to open and then for the group
        // to rise. The next tap would be ignored if either were still moving.
        Seconds(1.3f);
        EXPECT_FLOAT_EQ(dryer->cover->localPosition().x, CarDryerItem::COVER_OPEN_X);
        EXPECT_FLOAT_EQ(group->localPosition().y, CarDryerItem::UP_Y);
        EXPECT_EQ(dryer->animState, CarDryerItem::Anim::Static);

        dryer->QuicklyTouch(touch);
        EXPECT_EQ(dryer->state, CarDryerItem::State::UpLaunch);
        EXPECT_EQ(Loop(dryer), "sound_car_dryer");
        EXPECT_TRUE(Looping(dryer->windEfc));
        Seconds(0.1f);
        // The heads turn by 100 degrees a second towards the negative side: 0.1 s gives -10.
        EXPECT_NEAR(Degrees(head->rotation()), -10.0f, 1e-2f);
        Seconds(0.2f);
        EXPECT_NEAR(Degrees(head->rotation()), CarDryerItem::LAUNCH_ANGLE, 1e-3f);
        EXPECT_EQ(dryer->animState, CarDryerItem::Anim::Static);

        dryer->QuicklyTouch(touch);
        EXPECT_EQ(dryer->state, CarDryerItem::State::Down);
        EXPECT_EQ(Loop(dryer), "");  // the close sound took the blowing loop's place
        EXPECT_FALSE(Looping(dryer->windEfc));
        Seconds(0.2f);  // heads back, then the group goes down, then the cover closes
        EXPECT_NEAR(Degrees(head->rotation()), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(group->localPosition().y, CarDryerItem::UP_Y);
        Seconds(0.75f);
        EXPECT_FLOAT_EQ(group->localPosition().y, CarDryerItem::DOWN_Y);
        // The tolerance is wide because the cover may already have begun to close by the time the
        // group is down, 0.95 s after the tap.
        EXPECT_NEAR(dryer->cover->localPosition().x, CarDryerItem::COVER_OPEN_X, 0.1f);
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(dryer->cover->localPosition().x, CarDryerItem::COVER_CLOSE_X);
        EXPECT_EQ(dryer->animState, CarDryerItem::Anim::Static);
    }
}

TEST_F(CarWashMachines, TheWindHangsUnderTheFirstHeadOrJustBehindTheBrushMachine) {
    // This dryer has to be built before any brush machine exists; with one in the scene the wind
    // would hang elsewhere.
    CarDryerItem* alone = Dryer(2);
    ASSERT_TRUE(alone->windEfc);
    EXPECT_EQ(alone->windEfc->parent(), alone->efcTrans.get());
    EXPECT_EQ(alone->windEfc->localPosition(), (host::Vec3{0.0f, 0.0f, -0.0004f}));
    // The builder gives this node an x and a y only; the small negative z comes from the dryer's
    // own set-up.
    EXPECT_FLOAT_EQ(alone->efcTrans->localPosition().z, -0.00025f);

    CarBrushItem* brush = Brush();
    // The brush machine is moved before the second dryer is built, because a dryer restored in
    // state 2 places its wind straight away.
    brush->object().setPosition({3.0f, 0.0f, 0.25f});
    CarDryerItem* dryer = Dryer(2);
    const host::Vec3 at = dryer->windEfc->position();
    EXPECT_NEAR(at.x, dryer->efcTrans->position().x, 1e-5f);
    EXPECT_NEAR(at.y, dryer->efcTrans->position().y, 1e-5f);
    // The x and y still come from the head, but the depth comes from the brush machine: 0.25 plus
    // 0.0004, a larger z lying further back.
    EXPECT_NEAR(at.z, 0.2504f, 1e-5f);
    EXPECT_EQ(dryer->carBrsuh.get(), brush);

    // Without an effect the cycles run all the same.
    CarBrushItem* plainBrush = Brush(0, "");
    CarDryerItem* plainDryer = Dryer(0, "");
    // Two seconds a tap let the longer of the first movements, the dryer's, finish, so the second
    // tap is taken and both machines reach their third state.
    for (int tap = 0; tap < 2; ++tap) {
        plainBrush->QuicklyTouch(touch);
        plainDryer->QuicklyTouch(touch);
        Seconds(2.0f);
    }
    EXPECT_EQ(plainBrush->state, CarBrushItem::State::UpRoll);
    EXPECT_EQ(plainDryer->state, CarDryerItem::State::UpLaunch);
    EXPECT_FALSE(plainBrush->bubbleEfc);
    EXPECT_FALSE(plainDryer->windEfc);
}

}  // namespace
}  // namespace items_test
