// The start scene the game binary builds: what the system looks up by name before its first frame.
#include "app/start_scene.hpp"

#include <gtest/gtest.h>

#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/event_system.hpp"

namespace {

TEST(StartSceneTest, HoldsTheMainCameraTheCanvasAndTheEventSystem) {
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
    world.run(2);
}

}  // namespace
