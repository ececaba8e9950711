/*
 * Follows switches between screens: touch goes off, the old screen is saved and cleared behind the
 * opaque curtain, the new one opens, the curtain lifts and touch returns. The tests read this from
 * the scene's record, the curtain's state and the views the controller holds. The title and the
 * map let the curtain lift once they are open, whereas a place with a scene waits for
 * OnSceneInitComplete. Further tests cover the stored version at start-up, missing templates and
 * switches that overlap.
 */
#include <filesystem>

#include "host/prefs.hpp"

#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/SaveManager.hpp"
#include "tests/flow/ControllerFixture.hpp"
#include "views/GameView.hpp"
#include "views/MainView.hpp"
#include "views/MapView.hpp"

namespace scenetest {
namespace {

using SceneSwitchTest = ControllerFixture;

TEST_F(SceneSwitchTest, StartUpOpensTheTitleBehindTheCurtainWhichLiftsOnlyOnceTheTitleIsOpen) {
    Start();
    ASSERT_TRUE(Curtain());
    EXPECT_EQ(clr_->sceneType, SceneType::MAIN_VIEW);
    EXPECT_FALSE(clr_->mainView) << "opened only behind an opaque curtain";
    // These three calls come from the constructor alone; saving and clearing wait until the
    // curtain has closed.
    EXPECT_EQ(scene_.calls,
              (std::vector<std::string>{"SetController", "CanTouch(false)", "ReleaseAllTouch"}));

    bool closedEarly = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The condition is evaluated as the frames run, so it catches a curtain that starts to
            // lift too soon. A check after the loop would see only the final state.
            const bool titleOpen = clr_->mainView && clr_->mainView->IsOpen();
            if (!titleOpen && (!Curtain() || Curtain()->isClosing)) closedEarly = true;
            return !Curtain();
        },
        600));
    EXPECT_FALSE(closedEarly);
    ASSERT_TRUE(clr_->mainView);
    EXPECT_TRUE(clr_->mainView->IsOpen());
    EXPECT_EQ(CountUnderUiLayer("LoadingView"), 0);
    // The order matters: the archive is saved before the scene is stopped and cleared, and touch
    // comes back last.
    EXPECT_EQ(scene_.calls,
              (std::vector<std::string>{"SetController", "CanTouch(false)", "ReleaseAllTouch",
                                        "SaveMapArchive", "StopGame", "ClearScene", "CanTouch(true)"}));
    EXPECT_EQ(SaveManager::Instance().gameVersion(), SceneController::GAME_VERSION);
}

TEST_F(SceneSwitchTest, AnOtherStoredVersionWipesTheArchive) {
    SaveManager& save = SaveManager::Instance();
    // Any stored version other than the current "1.0" counts as different. The archive is then
    // moved aside to a name ending in ".old", and the new version is stored.
    save.gameVersion("0.9");
    ASSERT_TRUE(host::files::write(save.GetArchivePath(), host::Bytes{1, 2, 3}));
    Start();
    EXPECT_EQ(save.gameVersion(), "1.0");
    EXPECT_FALSE(std::filesystem::exists(save.GetArchivePath()));
    EXPECT_TRUE(std::filesystem::exists(save.GetArchivePath() + ".old"));
}

TEST_F(SceneSwitchTest, ADamagedPreferencesFileKeepsTheArchive) {
    SaveManager& save = SaveManager::Instance();
    ASSERT_TRUE(save.SaveArchive(R"({"mapsData":[]})"));
    // The text breaks off inside the version string, so it is not valid JSON and yields no
    // version.
    const std::string damaged = R"({"gameVersion": "1.)";
    ASSERT_TRUE(host::files::write(host::files::dataFolder() + "prefs.json",
                                   host::Bytes(damaged.begin(), damaged.end())));
    // Makes the preferences be read again from the damaged file in place of the values already in
    // memory.
    host::prefs::reload();
    Start();
    // A version that cannot be read must not be taken for a different one, or a damaged
    // preferences file would cost the player the archive too.
    EXPECT_TRUE(std::filesystem::exists(save.GetArchivePath()));
    EXPECT_EQ(save.gameVersion(), "1.0");
}

TEST_F(SceneSwitchTest, AskingForTheScreenAlreadyShownRebuildsIt) {
    StartAtTitle();
    // Once the title is rebuilt, mainView refers to the new view, so only a handle to the old
    // object can show when that one is destroyed.
    const host::Handle<host::Object> oldTitle = clr_->mainView->prefab;
    clr_->ChangeScene(SceneType::MAIN_VIEW);
    EXPECT_TRUE(oldTitle) << "kept until the curtain is opaque";
    ASSERT_TRUE(UntilCurtainGone());
    EXPECT_FALSE(oldTitle);
    ASSERT_TRUE(clr_->mainView);
    EXPECT_TRUE(clr_->mainView->IsOpen());
    EXPECT_EQ(CountUnderUiLayer("MainView"), 1);
}

TEST_F(SceneSwitchTest, APlaceKeepsTheCurtainUpWhileItBuildsAndTakesTouchOnlyAfterItLifted) {
    StartAtTitle();
    EnterPlace(SceneType::SCENE_3);
    // Unlike at start-up there is no SetController, since the scene is already connected, and no
    // CanTouch(true), since the curtain is still up.
    EXPECT_EQ(scene_.calls, (std::vector<std::string>{"CanTouch(false)", "ReleaseAllTouch", "SaveMapArchive",
                                                      "StopGame", "ClearScene", "InitMap(3)"}));
    EXPECT_FALSE(clr_->mainView);
    // Two seconds pass without word from the scene, and the curtain must not begin to lift.
    Frames(120);
    ASSERT_TRUE(Curtain());
    EXPECT_FLOAT_EQ(Curtain()->canvasAlpha, 1.0f);
    EXPECT_FALSE(Curtain()->isClosing);

    clr_->OnSceneInitComplete();
    EXPECT_TRUE(Curtain()->isClosing);
    EXPECT_FALSE(clr_->gameView->mask->activeSelf());
    // Icon and curtain take about 0.3 s and 0.5 s to fade, some 48 frames, so 60 are enough.
    ASSERT_TRUE(UntilCurtainGone(60));
    EXPECT_EQ(scene_.calls.back(), "CanTouch(true)");
    EXPECT_EQ(scene_.Count("CanTouch(true)"), 1);
}

TEST_F(SceneSwitchTest, TouchOnTheUiShowsAndHidesTheGameViewsMask) {
    StartAtTitle();
    EnterPlace(SceneType::SCENE_1);
    GameView& view = *clr_->gameView;
    ASSERT_TRUE(view.mask);
    struct Case {
        bool canTouchUi;
        bool maskShown;
    };
    // Each row reverses the one before, so both directions are seen twice.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, true}, Case{true, false}}) {
        GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_UI, c.canTouchUi));
        EXPECT_EQ(view.mask->activeSelf(), c.maskShown) << "can touch ui " << c.canTouchUi;
    }
    // The mask is up again and no event takes it down: the call that reports the place ready has
    // to hide it by itself.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_UI, false));
    clr_->OnSceneInitComplete();
    EXPECT_FALSE(view.mask->activeSelf());
}

TEST_F(SceneSwitchTest, ReadyWithoutACurtainOnlyHidesTheMask) {
    StartAtTitle();
    // On the title there is neither a curtain to lift nor a game view with a mask, and the call
    // must cope with both.
    clr_->OnSceneInitComplete();
    EXPECT_FALSE(Curtain());
    EnterPlace(SceneType::SCENE_2);
    clr_->OnSceneInitComplete();
    ASSERT_TRUE(UntilCurtainGone());
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_UI, false));
    ASSERT_TRUE(clr_->gameView->mask->activeSelf());
    // This second call comes after the curtain has gone: it hides the mask and must not bring up a
    // new curtain.
    clr_->OnSceneInitComplete();
    EXPECT_FALSE(clr_->gameView->mask->activeSelf());
    EXPECT_FALSE(Curtain());
}

TEST_F(SceneSwitchTest, WithoutAPlaceSceneEveryScreenStillOpensAndTheCurtainLifts) {
    // Undoes what SetUp installed, and has to come before Start, which constructs the controller.
    SceneController::sceneFactory = nullptr;
    Start();
    ASSERT_TRUE(UntilCurtainGone());
    EXPECT_TRUE(clr_->mainView->IsOpen());
    clr_->ChangeScene(SceneType::SCENE_4);
    // Nobody calls OnSceneInitComplete here: without a scene there is nothing to wait for.
    ASSERT_TRUE(UntilCurtainGone());
    EXPECT_TRUE(clr_->gameView->IsOpen());
    EXPECT_FALSE(clr_->mainView);
    // With no scene to pass them to, these calls only have to return normally.
    clr_->Update();
    clr_->ReleaseAllTouch();
    clr_->SaveSceneArchive();
}

// A screen whose template is missing: logged, and the switch completes with touch back on.
TEST_F(SceneSwitchTest, AViewOrCurtainWhoseTemplateFailsStillLetsTheSwitchComplete) {
    for (const char* missing : {"prefabs/ui/mainview", "prefabs/ui/loadingview", "prefabs/ui/mapview"}) {
        SCOPED_TRACE(missing);
        RemoveBundle(missing);
        assettest::FullLog log;
        Start();
        ASSERT_TRUE(UntilCurtainGone());
        clr_->ChangeScene(SceneType::MAP_VIEW);
        ASSERT_TRUE(UntilCurtainGone());
        // One for start-up and one for the switch to the map. A missing template must not swallow
        // either, or the player would be left without touch.
        EXPECT_EQ(scene_.Count("CanTouch(true)"), 2);
        EXPECT_EQ(scene_.calls.back(), "CanTouch(true)");
        EXPECT_GE(log.Count("failed to load"), 1);
        // The next row needs a fresh controller, an empty record for its count of 2, and the
        // bundle back in place so that only its own is missing.
        clr_.reset();
        scene_.calls.clear();
        CopyBundle(missing);
    }
}

// A new switch that starts before the last has finished: the curtain lifts only over the new target.
TEST_F(SceneSwitchTest, AReusedCurtainWaitsForTheNewTargetBeforeItLifts) {
    struct Case {
        const char* when;
        // A plain function pointer is enough because the lambdas capture nothing; the controller
        // is passed in.
        bool (*reached)(SceneController&);
    };
    const Case cases[] = {
        {"while the curtain fades out",
         [](SceneController& c) {
             return c.loadingView && c.loadingView->isClosing && c.loadingView->canvasAlpha < 0.8f;
         }},
        {"while the title loads behind the opaque curtain",
         [](SceneController& c) { return c.mainView && !c.mainView->IsOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Start();
        ASSERT_TRUE(FramesUntil([&] { return c.reached(*clr_); }));
        const host::Handle<host::Object> curtainObject = Curtain()->prefab;
        clr_->ChangeScene(SceneType::MAP_VIEW);
        ASSERT_TRUE(Curtain());
        EXPECT_EQ(Curtain()->prefab, curtainObject) << "the same curtain";
        EXPECT_FALSE(Curtain()->isClosing);
        // In the first case the icon has already faded before the curtain drops below 0.8, so
        // reuse has to bring it back to full, both in the field and on the canvas.
        EXPECT_FLOAT_EQ(Curtain()->iconAlpha, 1.0f);
        EXPECT_FLOAT_EQ(Curtain()->iconCanvas->alpha(), 1.0f);

        bool liftedEarly = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                const bool mapOpen = clr_->mapView && clr_->mapView->IsOpen();
                if (!mapOpen && (!Curtain() || Curtain()->isClosing)) liftedEarly = true;
                return !Curtain();
            },
            600));
        EXPECT_FALSE(liftedEarly);
        EXPECT_FALSE(clr_->mainView);
        EXPECT_EQ(CountUnderUiLayer("MainView"), 0) << "the title's late template is ignored";
        EXPECT_TRUE(clr_->mapView->IsOpen());
        // Each case interrupts a start-up of its own, so the controller must go before the next
        // one starts.
        clr_.reset();
    }
}

}  // namespace
}  // namespace scenetest
