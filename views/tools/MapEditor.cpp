/*
 * Moves the main camera by checking the held keys each frame against a small table, whose order
 * decides between keys held together.
 */
#include "views/tools/MapEditor.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/render/camera.hpp"

namespace {

struct KeyMove {
    host::Key key;
    float x, y;
};
// In priority order.
constexpr KeyMove MOVES[] = {
    {host::Key::Left, -1.0f, 0.0f},
    {host::Key::Right, 1.0f, 0.0f},
    {host::Key::Up, 0.0f, 1.0f},
    {host::Key::Down, 0.0f, -1.0f},
};

}  // namespace

void MapEditor::onFrame() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // Scaled by the frame time so that speed does not depend on frame rate: a frame of 0.02
    // seconds moves 0.04 units.
    const float distance = MOVE_SPEED * host::time().deltaTime;
    for (const KeyMove& move : MOVES) {
        if (!host::input().keyHeld(move.key)) continue;
        host::Object& cameraObj = camera->object();
        const host::Vec3 at = cameraObj.position();
        cameraObj.setPosition({at.x + move.x * distance, at.y + move.y * distance, at.z});
        return;
    }
}
