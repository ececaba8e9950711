/*
 * Fires events at a running controller and checks what comes of them: a call on the recording
 * scene, a transfer flag with a change of screen, or a message panel. Each test first settles on
 * the title screen with an empty record, so what it then sees comes from its own events. Payloads
 * that do not fit their event must change nothing.
 */
#include "core/camera/CameraManager.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/model/SceneModel.hpp"
#include "host/ui/button.hpp"
#include "tests/flow/ControllerFixture.hpp"
#include "views/MessageView.hpp"

namespace scenetest {
namespace {

using GlobalEventsTest = ControllerFixture;
using Values = std::vector<EventValue>;

TEST_F(GlobalEventsTest, ItemEventsReachTheSceneAndMalformedOnesAreIgnored) {
    StartAtTitle();
    struct Case {
        const char* event;
        EventParameters payload;
        const char* call;  // empty: nothing reaches the scene
    };
    // A lamp event carries an index, an on flag and a value that is needed only for switching on:
    // {1001, false} closes the lamp, while {1001, true} without a value is ignored. The last six
    // rows have a missing value or one that does not fit.
    const Case cases[] = {
        {GameEvent::CHANGE_BRUSH, std::string("brush02"), "ChangeBrush(brush02)"},
        {GameEvent::OPEN_CLOSE_LAMP, Values{std::uint32_t{1001}, true, 0.5f}, "OpenLamp(1001,0.5)"},
        {GameEvent::OPEN_CLOSE_LAMP, Values{std::uint32_t{1001}, false}, "CloseLamp(1001)"},
        {GameEvent::CHANGE_SUN_LIGHT, 0.25f, "ChangeSunLight(0.25)"},
        {GameEvent::CHANGE_SUN_STATE, false, "ChangeSunState(false)"},
        {GameEvent::REMOVE_ITEM, std::uint32_t{4242}, "RemoveItemByIndex(4242,true)"},
        {GameEvent::CAN_TOUCH_SCENE, true, "CanTouch(true)"},
        {GameEvent::CAN_TOUCH_SCENE, false, "CanTouch(false)"},
        {GameEvent::OPEN_CLOSE_LAMP, Values{std::uint32_t{1001}, true}, ""},
        {GameEvent::OPEN_CLOSE_LAMP, Values{true}, ""},
        {GameEvent::REMOVE_ITEM, std::string("1001"), ""},
        {GameEvent::REMOVE_ITEM, -5, ""},
        {GameEvent::CHANGE_SUN_STATE, 1.0f, ""},
        {GameEvent::CHANGE_BRUSH, 3, ""},
    };
    for (const Case& c : cases) {
        scene_.calls.clear();
        // The event is handled inside Fire, so the record can be compared without running a frame.
        GlobalEventSystem::Fire(BaseEvent(c.event, c.payload));
        // Looks at the first character of the text: an empty one means that no call at all is
        // expected.
        const std::vector<std::string> expected =
            *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{};
        EXPECT_EQ(scene_.calls, expected) << c.event;
    }
    EXPECT_FALSE(Curtain()) << "no event but the vehicles' changes the screen";

    scene_.calls.clear();
    // Camera events go through the camera manager's own Fire, not the global one, and still have
    // to reach the scene.
    CameraManager::Instance().Fire(BaseEvent(GameEvent::CAMERA_POS_CHANGED, 0.5f));
    EXPECT_EQ(scene_.calls, std::vector<std::string>{"OnCameraChange(0.5)"});
}

TEST_F(GlobalEventsTest, FramesAndFocusLossGoToTheScene) {
    StartAtTitle();
    // Frames run on the way to the title may already have raised the counters, so only the
    // increase is compared.
    const int updates = scene_.updates, lateUpdates = scene_.lateUpdates;
    clr_->Update();
    clr_->LateUpdate();
    clr_->ReleaseAllTouch();
    clr_->SaveSceneArchive();
    EXPECT_EQ(scene_.updates, updates + 1);
    EXPECT_EQ(scene_.lateUpdates, lateUpdates + 1);
    EXPECT_EQ(scene_.calls, (std::vector<std::string>{"ReleaseAllTouch", "SaveMapArchive"}));
}

TEST_F(GlobalEventsTest, AVehicleSetsItsTransferFlagAndSwitchesThroughTheCurtain) {
    SceneModel& model = SceneModel::Instance();
    struct Case {
        const char* event;
        // A pointer to member lets each row name its flag, which model.*c.flag then reads or
        // clears.
        bool SceneModel::*flag;
        SceneType target;
    };
    const Case cases[] = {
        {GameEvent::CHANGE_SCENE_BY_ELEVATOR, &SceneModel::isElevatorTransfer, SceneType::SCENE_2},
        {GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, &SceneModel::isEstateCarTransfer, SceneType::SCENE_4},
        {GameEvent::CHANGE_SCENE_BY_CABLE_CAR, &SceneModel::isCableCarTransfer, SceneType::SCENE_6},
    };
    StartAtTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The model is a shared instance, so the flag is cleared before and after each case; a
        // leftover true would pass for the event's effect.
        model.*c.flag = false;
        // With an unknown place number the event must be dropped whole, before the flag or the
        // curtain is touched.
        GlobalEventSystem::Fire(BaseEvent(c.event, 99));
        EXPECT_FALSE(model.*c.flag) << "no such place";
        EXPECT_FALSE(Curtain());

        GlobalEventSystem::Fire(BaseEvent(c.event, static_cast<int>(c.target)));
        EXPECT_TRUE(model.*c.flag);
        EXPECT_EQ(clr_->sceneType, c.target);
        ASSERT_TRUE(Curtain());
        ASSERT_TRUE(FramesUntil(
            [&] { return scene_.Called("InitMap(" + std::to_string(static_cast<int>(c.target)) + ")"); }));
        clr_->OnSceneInitComplete();
        ASSERT_TRUE(UntilCurtainGone());
        model.*c.flag = false;
    }
}

TEST_F(GlobalEventsTest, AFailedSaveOpensOneMessagePanelThatItsConfirmButtonCloses) {
    StartAtTitle();
    // Two failures arrive before the panel has opened and a third while it is open; all three must
    // share one panel.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
    ASSERT_TRUE(FramesUntil([&] { return clr_->messageView && clr_->messageView->IsOpen(); }));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
    Frames(2);
    EXPECT_EQ(CountUnderUiLayer("MessageView"), 1);
    EXPECT_FALSE(Curtain()) << "nothing else changes";

    host::Transform* confirm = clr_->messageView->GetChild("BG/BtnConfirm");
    ASSERT_NE(confirm, nullptr);
    confirm->getComponent<host::ui::Button>()->click();
    // The view is let go within the click, but its object is counted only after a further frame
    // has run.
    EXPECT_FALSE(clr_->messageView);
    Frame();
    EXPECT_EQ(CountUnderUiLayer("MessageView"), 0);

    // Closing must also clear the way for a new panel, or later failures would go unseen.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
    ASSERT_TRUE(FramesUntil([&] { return clr_->messageView && clr_->messageView->IsOpen(); }));
    EXPECT_EQ(CountUnderUiLayer("MessageView"), 1);
}

}  // namespace
}  // namespace scenetest
