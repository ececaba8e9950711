/*
 * Positions the scene camera and derives the view's world size from the screen. TakeMainCamera
 * must run before SetBorder, because the right limit is computed from the half width it sets.
 * Position setters all end in SetPosition, which fixes the depth and fires the travel event.
 */
#include "core/camera/CameraManager.hpp"

#include <cmath>

#include "core/base/Trace.hpp"
#include "core/events/GameEvent.hpp"
#include "host/device.hpp"

CameraManager::CameraManager() : Singleton() {
    name = "CameraManager";
    TakeMainCamera();
}

void CameraManager::ClearLaunchState() {
    // Dropped first because TakeMainCamera sets it only when it finds a camera.
    cameraTrans.reset();
    maxX = 0.0f;
    TakeMainCamera();
}

void CameraManager::TakeMainCamera() {
    camera = host::Camera::main();
    if (!camera) {
        Trace::LogError("请设置主相机对象");
    } else {
        cameraTrans = camera->object().handle();
        camera->setOrthographicSize(CAMERA_SIZE);
        camera->setFarClip(CAMERA_FAR);
    }
    const float width = static_cast<float>(host::device::screenWidth());
    const float height = static_cast<float>(host::device::screenHeight());
    // A screen without a size keeps the former values and avoids a division by zero.
    if (width > 0.0f && height > 0.0f) {
        whScale = width / height;
        // On a 1920 x 1080 screen the scale is about 1.78, the half width about 9.10 and one pixel
        // about 0.0095 units.
        wSize = CAMERA_SIZE * whScale;
        pixelWSize = 2.0f * wSize / width;
    }
}

void CameraManager::SetBorder(float border) {
    // With a half width of 9.1, a border at 30 stops the camera centre at 20.9.
    maxX = border - wSize;
}

void CameraManager::ResetPosition() {
    SetPosition(wSize, CAMERA_SIZE);
}

float CameraManager::CalculateX(float x) const {
    if (x < wSize) return wSize;
    if (x > maxX) return maxX;
    return x;
}

void CameraManager::SetPositionX(float x) {
    SetPosition(CalculateX(x), GetPosition().y);
}

void CameraManager::SetPositionY(float y) {
    SetPosition(GetPosition().x, y);
}

host::Vec3 CameraManager::GetPosition() const {
    host::Transform* trans = cameraTrans.get();
    return trans ? trans->position() : host::Vec3{};
}

bool CameraManager::InCamera(host::Vec3 pos, float errVal) const {
    const float x = GetPosition().x;
    // `errVal` widens the view on both sides; a point exactly on the widened edge counts as
    // outside.
    return x - wSize - errVal < pos.x && pos.x < x + wSize + errVal;
}

void CameraManager::SetCameraFar(float val) {
    if (host::Camera* cam = camera.get()) cam->setFarClip(val > 0.0f ? val : CAMERA_FAR);
}

float CameraManager::TravelFraction() const {
    const float travel = maxX - wSize;
    // A place no wider than the view has no travel: the camera stands at its start.
    if (!(travel > 0.0f)) return 0.0f;
    // With limits 9.1 and 20.9 the travel is 11.8, so a camera at 15 gives 5.9 / 11.8 = 0.5.
    return (GetPosition().x - wSize) / travel;
}

void CameraManager::SetPosition(float x, float y) {
    host::Transform* trans = cameraTrans.get();
    // A position without a value (a fling of an infinite drag) would hold the camera there for good.
    if (!trans || !std::isfinite(x) || !std::isfinite(y)) return;
    trans->setPosition({x, y, CAMERA_Z});
    Fire(BaseEvent(GameEvent::CAMERA_POS_CHANGED, TravelFraction()));
}
