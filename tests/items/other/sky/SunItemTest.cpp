// The sun: a tap turns it over in 4 s with the daylight share on the bus each frame, ending exactly at 0
// or 1; a second tap waits for the turn; the state saved only as the moon and restored turned over; the
// sun following the camera across the place's width.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/camera/CameraManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "items/other/sky/SunItem.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {
namespace {

// Drives a sun item through taps, a restored record and camera moves, and checks what it shows,
// saves and sends. The fixture binds a listener to the global event bus, and the listener keeps
// each state and light value in arrival order, so a test can judge a whole turn as well as its
// end. Items are built from a record whose state is set before they initialise. Time moves only
// when a test runs frames, at 0.02 s each.
class SkyListener final : public host::Component {
  public:
    SkyListener() : Component(host::Calls::None) {}
    std::vector<bool> states;
    std::vector<float> lights;
    // The parameter is dereferenced unchecked, so the event must carry a bool.
    void OnState(const BaseEvent& evt) { states.push_back(*evt.Param<bool>()); }
    void OnLight(const BaseEvent& evt) { lights.push_back(*evt.Param<float>()); }
};

class Suns : public BehaviourFixture {
  protected:
    void SetUp() override {
        // The base goes first because the world used on the next line belongs to it.
        BehaviourFixture::SetUp();
        sky = world.createObject("Sky")->addComponent<SkyListener>();
        GlobalEventSystem::Bind(GameEvent::CHANGE_SUN_STATE, EventObjectHandler(sky, &SkyListener::OnState));
        GlobalEventSystem::Bind(GameEvent::CHANGE_SUN_LIGHT, EventObjectHandler(sky, &SkyListener::OnLight));
    }
    void TearDown() override {
        // The bus is global while the listener lives in this test's world, so both bindings go
        // before the base tears down.
        GlobalEventSystem::UnBind(GameEvent::CHANGE_SUN_STATE,
                                  EventObjectHandler(sky, &SkyListener::OnState));
        GlobalEventSystem::UnBind(GameEvent::CHANGE_SUN_LIGHT,
                                  EventObjectHandler(sky, &SkyListener::OnLight));
        BehaviourFixture::TearDown();
    }
    // State 0 gives the sun and 1 the moon. Both bodies are in place before Init runs.
    SunItem* MakeSun(int state = 0) {
        host::Object* root = MakeModel("Sun");
        host::Object* modelObj = root->findChild("Model");
        Child(modelObj, "Sun");
        Child(modelObj, "Moon");
        auto record = Record(Row("sun"));
        record->state = state;
        auto* item = root->addComponent<SunItem>();
        item->Init(record);
        return item;
    }
    static bool Shown(SunItem* item, const char* body) { return item->model->findChild(body)->activeSelf(); }
    // Folds the rotation into 0 to 360, so a half turn either way reads the same: -180 and 180
    // both give 180.
    static float Angle(SunItem* item) { return std::fmod(item->model->localRotation() + 360.0f, 360.0f); }
    // A missing state means sun. When one is written, it must be 1.
    static bool SavesMoon(SunItem* item) {
        JsonValue saved = JsonValue::MakeObject();
        item->PackData(saved);
        const JsonValue* state = saved.Find(AttributeName::STATE);
        EXPECT_TRUE(!state || state->AsInt() == 1);
        return state != nullptr;
    }

    SkyListener* sky = nullptr;
};

TEST_F(Suns, ATapTurnsTheSunToTheMoonAndBackWithTheDaylightOnTheBus) {
    SunItem* sun = MakeSun();
    EXPECT_FALSE(SavesMoon(sun)) << "the sun writes no state";
    sun->TouchUpOnSameItem(touch);
    EXPECT_EQ(sun->state, SunItem::State::Moon) << "set as the turn starts";
    EXPECT_TRUE(SavesMoon(sun));
    EXPECT_EQ(sky->states, std::vector<bool>{false});
    EXPECT_TRUE(Shown(sun, "Sun") && Shown(sun, "Moon"));
    Frames(50);
    // A second tap during the turn is ignored.
    sun->TriggerTouchUpEvent();
    EXPECT_EQ(sky->states.size(), 1u);
    EXPECT_NEAR(sky->lights.back(), 0.75f, 0.01f) << "falling from 1 to 0 over 4 s";
    // With the 50 frames before, this makes 210, or 4.2 s, just past the 4 s turn.
    Frames(160);
    EXPECT_EQ(sun->animState, SunItem::AnimState::Static);
    EXPECT_EQ(sky->lights.back(), 0.0f) << "the last frame of a turn to night sends exactly 0";
    // Compares neighbours, so a single frame that brightens on the way to night fails.
    for (std::size_t i = 1; i < sky->lights.size(); ++i) EXPECT_LE(sky->lights[i], sky->lights[i - 1]);
    EXPECT_NEAR(Angle(sun), 180.0f, 1e-3);
    EXPECT_FALSE(Shown(sun, "Sun"));
    EXPECT_TRUE(Shown(sun, "Moon"));

    // Only the lights are cleared; the states run on, which is why two are expected below.
    sky->lights.clear();
    sun->TouchUpOnSameItem(touch);
    EXPECT_EQ(sky->states, (std::vector<bool>{false, true}));
    Frames(210);
    EXPECT_EQ(sky->lights.back(), 1.0f) << "a turn to day ends exactly at 1";
    EXPECT_EQ(sun->state, SunItem::State::Sun);
    EXPECT_TRUE(Shown(sun, "Sun"));
    EXPECT_FALSE(Shown(sun, "Moon"));
    EXPECT_FALSE(SavesMoon(sun));
}

TEST_F(Suns, ASavedMoonComesBackTurnedOverWithOnlyTheMoonShown) {
    SunItem* moon = MakeSun(1);
    EXPECT_TRUE(moon->IsMoon());
    EXPECT_NEAR(Angle(moon), 180.0f, 1e-3);
    EXPECT_FALSE(Shown(moon, "Sun"));
    EXPECT_TRUE(Shown(moon, "Moon"));
}

TEST_F(Suns, TheSunCrossesThePlaceAsTheCameraScrolls) {
    SunItem* sun = MakeSun();
    CameraManager& cameras = CameraManager::Instance();
    // Without a width it stays at its start.
    cameras.Fire(BaseEvent(GameEvent::CAMERA_POS_CHANGED, 0.5f));
    EXPECT_NEAR(sun->object().localPosition().x, 3.0f, 1e-4);
    sun->InitWidth(64.0f);
    // With width 64 the sun runs from 3 to 61, keeping 3 from either edge: fraction 0.5 gives 3 +
    // 29 = 32.
    for (float fraction : {0.0f, 0.5f, 1.0f}) {
        cameras.Fire(BaseEvent(GameEvent::CAMERA_POS_CHANGED, fraction));
        EXPECT_NEAR(sun->object().localPosition().x, 3.0f + 58.0f * fraction, 1e-4) << fraction;
    }
}

}  // namespace
}  // namespace items_test
