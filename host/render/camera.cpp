/*
 * Converts between world units and target pixels for an orthographic camera, and picks the main
 * camera. The scale always comes from the target's height, so a wider target shows more world
 * instead of stretching it. Screen points count y upwards, while worldToPixels counts it
 * downwards.
 */
#include "host/render/camera.hpp"

#include "host/core/object.hpp"
#include "host/device.hpp"

namespace host {

Camera* Camera::main() {
    Camera* found = nullptr;
    for (Camera* camera : all()) {
        // The lowest serial wins, so the order of the list does not matter.
        if (camera->main_ && camera->activeAndEnabled() && (!found || camera->serial() < found->serial())) {
            found = camera;
        }
    }
    return found;
}

int Camera::pixelWidth() const {
    return target_ ? target_->width() : device::screenWidth();
}
int Camera::pixelHeight() const {
    return target_ ? target_->height() : device::screenHeight();
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 eye = object().position();
    const float h = static_cast<float>(pixelHeight());
    // With height 1000 and size 5 this is 100, so a point 2 units right of the eye lands 200
    // pixels right of the centre.
    const float pixelsPerUnit = h / (2.0f * orthographicSize_);
    return {(world.x - eye.x) * pixelsPerUnit + pixelWidth() * 0.5f,
            (world.y - eye.y) * pixelsPerUnit + h * 0.5f, world.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = object().position();
    const float h = static_cast<float>(pixelHeight());
    const float unitsPerPixel = 2.0f * orthographicSize_ / h;
    return {eye.x + (screen.x - pixelWidth() * 0.5f) * unitsPerPixel,
            eye.y + (screen.y - h * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Affine2 Camera::worldToPixels() const {
    const Vec3 eye = object().position();
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float k = h / (2.0f * orthographicSize_);
    // The negative k flips y. With h 1000, k 100 and the eye at y 2, world y 3 gives -300 + 700 =
    // 400, which is 100 pixels above the middle.
    return {k, 0.0f, 0.0f, -k, w * 0.5f - eye.x * k, h * 0.5f + eye.y * k};
}

bool Camera::seesDepth(float worldZ) const {
    const float distance = worldZ - object().position().z;
    // Both planes count as seen.
    return distance >= near_ && distance <= far_;
}

}  // namespace host
