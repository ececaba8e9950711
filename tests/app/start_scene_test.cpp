// The start scene the game binary builds: what the system looks up by name before its first frame.
#include "app/start_scene.hpp"

#include <gtest/gtest.h>

#include "core/client/Client.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/event_system.hpp"

namespace {

TEST(StartSceneTest, HoldsTheMainCameraTheCanvasTheEventSystemThenTheClient) {
    // The process's signal handlers stay the test runner's.
    Client::crashReporting = false;
    host::Runtime runtime;
    app::StartScene scene = app::buildStartScene(runtime);
    host::World& world = runtime.world();

    host::Camera* main = host::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(&main->object(), world.findRoot("Main Camera"));
    EXPECT_FLOAT_EQ(main->orthographicSize(), app::kCameraSize);
    EXPECT_FLOAT_EQ(main->object().position().z, app::kCameraZ);

    host::Object* canvas = world.findRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas, scene.ui.canvas);
    EXPECT_NE(canvas->getComponent<host::ui::Canvas>(), nullptr);
    ASSERT_NE(canvas->findChild("UICamera"), nullptr);
    // The UI camera draws the canvas only; it must never take over as the scene camera.
    EXPECT_FALSE(canvas->findChild("UICamera")->getComponent<host::Camera>()->isMain());
    EXPECT_NE(canvas->findChild("UILayer"), nullptr);
    ASSERT_NE(world.findRoot("EventSystem"), nullptr);
    EXPECT_NE(world.findRoot("EventSystem")->getComponent<host::ui::EventSystem>(), nullptr);
    // The Client looks the others up when it is made, so it comes last.
    ASSERT_EQ(world.rootCount(), 4u);
    EXPECT_EQ(world.root(3)->name(), "Client");
    EXPECT_EQ(Client::Instance.get(), world.root(3)->getComponent<Client>());
    world.run(2);
}

}  // namespace
