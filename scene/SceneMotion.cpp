// After every frame: the storage box's button, its column's scroll and its slide, then the camera, each
// carrying out the state that the touch routing set.
#include "core/camera/CameraManager.hpp"
#include "host/core/world.hpp"
#include "scene/CameraMotion.hpp"
#include "scene/Scene.hpp"
#include "scene/StorageBoxMotion.hpp"

// Advances each running motion by one frame's deltaTime and drops its state back to Static once it
// arrives, so an idle step returns at once. Touch routing sets the states and targets, and these
// steps write positions through the box and the camera manager. The slide places the box at the
// camera's x before the camera itself moves; OnCameraChange then brings the box to the camera's
// new x.
void Scene::LateUpdate() {
    if (!isGameStart) return;
    if (storageBox) storageBox->LatedUpdate();
    LateUpdateStorageBoxMove();
    LateUpdateStorageBoxCameraMove();
    LateUpdateCameraMove();
}

void Scene::LateUpdateStorageBoxMove() {
    if (!storageBox || sbMoveType == StorageBoxMoveType::Static) return;
    const float dt = host::time().deltaTime;
    float y = storageBox->GetBoxY();
    const bool done = sbMoveType == StorageBoxMoveType::Elastic
                          ? StorageBoxMotion::Elastic(y, targetSBY, dt)
                          : StorageBoxMotion::Follow(y, targetSBY, dt, sbMoveV);
    // The last step is written too, before the state drops to Static.
    storageBox->SetBoxY(y);
    if (done) sbMoveType = StorageBoxMoveType::Static;
}

void Scene::LateUpdateStorageBoxCameraMove() {
    if (!storageBox || sbCameraMoveType == StorageBoxCameraMoveType::Static) return;
    const bool opening = sbCameraMoveType == StorageBoxCameraMoveType::MoveLeft;
    // The slide works on difValX and does not place the box itself; the call at the end does that,
    // on the finishing frame as well.
    if (StorageBoxMotion::Slide(storageBox->difValX, opening, host::time().deltaTime)) {
        sbCameraMoveType = StorageBoxCameraMoveType::Static;
        // The floor's collider comes only when fully open; the floor goes only when fully shut.
        if (opening) {
            storageBox->SetFloorColliderEnabled(true);
        } else {
            storageBox->SetFloorVisible(false);
        }
    }
    storageBox->SetPositionX(cameraManager->GetPosition().x);
}

void Scene::LateUpdateCameraMove() {
    const float dt = host::time().deltaTime;
    const float x = cameraManager->GetPosition().x;
    switch (cameraMoveType) {
        case CameraMoveType::Static:
            return;
        case CameraMoveType::Interia:
            // When the glide is over, the camera stays where it is for this frame.
            if (!CameraMotion::Glide(cameraMoveV, dt)) {
                cameraMoveType = CameraMoveType::Static;
                return;
            }
            cameraManager->SetPositionX(x + cameraMoveV * dt);
            return;
        case CameraMoveType::Uniform:
            cameraManager->SetPositionX(x + cameraMoveV * dt);
            return;
        case CameraMoveType::Follow: {
            // The speed is kept in cameraMoveV because a release reads it to choose between a
            // glide and a last Follow.
            cameraMoveV = CameraMotion::FollowSpeed(x, targetCameraX);
            if (cameraMoveV == 0.0f) {
                cameraMoveType = CameraMoveType::Static;
                return;
            }
            cameraManager->SetPositionX(x + cameraMoveV * dt);
            // Compares where the camera really landed. Moving right towards 5 and landing on 5.2
            // counts as passed, so the camera is put back on exactly 5.
            if (CameraMotion::FollowPassed(cameraMoveV, targetCameraX, cameraManager->GetPosition().x)) {
                cameraManager->SetPositionX(targetCameraX);
                cameraMoveType = CameraMoveType::Static;
            }
            return;
        }
    }
}

void Scene::OnCameraChange(float value) {
    // Every camera move carries the box along.
    if (storageBox) storageBox->SetPositionX(cameraManager->GetPosition().x);
    if (map) map->UpdateLayerPosition(value);
}
