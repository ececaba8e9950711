/*
 * Holds arrow keys in a small world with a main camera and a MapEditor, steps one frame for each
 * case and measures how far the camera moved.
 */
#include "views/tools/MapEditor.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/render/camera.hpp"

namespace {

TEST(MapEditorTest, ArrowKeysMoveTheMainCameraTwoUnitsASecondOneDirectionPerFrame) {
    host::World world(host::WorldConfig{});
    host::Object* cameraObj = world.createObject("Main Camera");
    cameraObj->addComponent<host::Camera>()->setMain(true);
    world.createObject("Editor")->addComponent<MapEditor>();
    struct Case {
        std::initializer_list<host::Key> held;
        float dx, dy;
    };
    // Two units a second at 60 frames a second make about 0.0333 units a frame.
    const float step = 2.0f / 60.0f;
    // When a horizontal and a vertical key are held together, only the horizontal one counts: Left
    // with Up moves x and leaves y alone.
    for (const Case& c : {Case{{host::Key::Left}, -step, 0.0f}, Case{{host::Key::Right}, step, 0.0f},
                          Case{{host::Key::Up}, 0.0f, step}, Case{{host::Key::Down}, 0.0f, -step},
                          Case{{host::Key::Left, host::Key::Up}, -step, 0.0f},
                          Case{{host::Key::Right, host::Key::Down}, step, 0.0f}, Case{{}, 0.0f, 0.0f}}) {
        // Keys stay down until released, so those of the previous case are cleared first.
        for (host::Key key : {host::Key::Left, host::Key::Right, host::Key::Up, host::Key::Down}) {
            world.input().setKey(key, false);
        }
        for (host::Key key : c.held) world.input().setKey(key, true);
        // The camera is not put back between cases, so each move is measured from where the last
        // one ended.
        const host::Vec3 before = cameraObj->position();
        world.step();
        EXPECT_NEAR(cameraObj->position().x - before.x, c.dx, 1e-5f);
        EXPECT_NEAR(cameraObj->position().y - before.y, c.dy, 1e-5f);
    }
}

}  // namespace
