// The game's own start: Client on the demo content makes the controller, which opens the title screen
// behind the curtain.
#include <filesystem>

#include "core/client/Client.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/render/camera.hpp"
#include "tests/flow/ControllerFixture.hpp"

namespace scenetest {
namespace {

// Holds what a start needs: the content folder, a main camera, the UI canvas and layer, and a
// controller factory, all in place before the Client component is added. Tests then just run
// frames and poll for the result. Both members are handles, so they are tested before use.
class StartUpTest : public assettest::AssetFixture {
  protected:
    void SetUp() override {
        AssetFixture::SetUp();
        const std::string content = PEBBLE_TEST_CONTENT_DIR;
        // A skip ends SetUp here and the test body is not run, but GoogleTest still calls
        // TearDown, so TearDown has to cope with an empty clientObject_.
        if (!std::filesystem::exists(content + "/StreamingAssets")) GTEST_SKIP() << "demo content not built";
        host::files::setContentFolder(content + "/");
        host::Object* camera = world_.createObject("Main Camera");
        camera->addComponent<host::Camera>()->setMain(true);
        const host::ui::UiRoot ui = host::ui::createUiRoot(world_);
        UIManager::Instance().canvas = ui.canvas;
        UIManager::Instance().uiLayer = ui.uiLayer;
        Client::crashReporting = false;
        // The factory is a static member and outlives the fixture; TearDown sets it back to null
        // so that a later test does not inherit it.
        Client::controllerFactory = [] { return std::make_unique<SceneController>(); };
        clientObject_ = world_.createObject("Client");
        client_ = clientObject_->addComponent<Client>();
    }
    void TearDown() override {
        // The controller and its views go while the world still runs.
        if (host::Object* object = clientObject_.get()) object->destroyNow();
        Client::controllerFactory = nullptr;
        AssetFixture::TearDown();
    }
    SceneController* Controller() const {
        // Null both while there is no controller yet and when it is of another type, which lets
        // the test poll it from the first frame.
        return client_ ? dynamic_cast<SceneController*>(client_->sceneClr.get()) : nullptr;
    }

    host::Handle<host::Object> clientObject_;
    host::Handle<Client> client_;
};

TEST_F(StartUpTest, TheGameStartsToTheTitleScreenBehindTheCurtain) {
    ASSERT_TRUE(FramesUntil([&] { return Controller() != nullptr; }, 600));
    SceneController& clr = *Controller();
    ASSERT_TRUE(clr.loadingView) << "the curtain comes first";
    bool titleBeforeCurtainClosed = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The flag is written again on each poll while the curtain closes, so the last poll
            // before loadingView empties decides. It stays false if no poll sees the curtain
            // closing.
            if (clr.loadingView && clr.loadingView->isClosing)
                titleBeforeCurtainClosed = clr.mainView && clr.mainView->IsOpen();
            return !clr.loadingView;
        },
        600));
    EXPECT_TRUE(titleBeforeCurtainClosed);
    ASSERT_TRUE(clr.mainView);
    EXPECT_TRUE(clr.mainView->IsOpen());

    // A failed save opens the message panel over the title.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::SAVE_DATA_FAILED));
    ASSERT_TRUE(FramesUntil([&] { return clr.messageView && clr.messageView->IsOpen(); }));
}

}  // namespace
}  // namespace scenetest
