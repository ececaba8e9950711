/*
 * Drives a hanging car along x between its stop and a far point, then asks for a change of place.
 * ChangeScene starts a departure and PlayArrival the ride back in; both use PlayMoveAnim, and
 * AfterFrameStep moves the car, swings the pole and counts down to the scene event. The cabin is
 * closed when a ride starts and opened when it ends.
 */
#include "items/other/vehicles/CableCarItem.hpp"

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/vehicles/CableCarContainerItem.hpp"

namespace {

constexpr int SALON = 2;
constexpr int BEACH = 6;
// How far right of its stop the cable car leaves and enters the beach.
constexpr float BEACH_RIDE = 8.0f;
constexpr float MAX_POLE_ANGLE = 8.0f;
constexpr float POLE_SPEED = 10.0f;
// Counted at half speed: 2 s.
constexpr float DEPARTURE_WAIT = 1.0f;

bool IsLineEnd(int placeId) {
    return placeId == SALON || placeId == BEACH;
}

}  // namespace

CableCarItem::CableCarItem() : ParkedVehicleItem(GameConst::MAP_CABLE_CAR) {}

void CableCarItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ParkedVehicleItem::Init(std::move(data));
    if (host::Transform* back = backMask.get()) {
        pole = back->find("Pole1/Pole2");
        if (pole) polePoint = pole->findChild("Point");
    }
    if (host::Transform* modelTrans = model.get()) {
        body = modelTrans->findChild("Body");
        platform = modelTrans->findChild("Platform");
    }
}

bool CableCarItem::ChangeScene() {
    // A repeated call during a ride reports success without restarting the wait or changing the
    // destination.
    if (anim == Anim::Move) return true;
    // Only the two ends of the line have somewhere to go; elsewhere touch must stay on.
    if (!IsLineEnd(curSceneId)) {
        VehicleTrip::RefuseDeparture();
        return false;
    }
    VehicleTrip::LockTouch();
    wait.timer = DEPARTURE_WAIT;
    PlayMoveAnim(false);
    changeSceneId = curSceneId == BEACH ? SALON : BEACH;
    return true;
}

void CableCarItem::PlayMoveAnim(bool isMoveBack) {
    if (anim == Anim::Move || !IsLineEnd(curSceneId)) return;
    // With originalX at 3, the far point is 11 at the beach; at the salon it is 0 whatever
    // originalX is.
    const float far = curSceneId == BEACH ? originalX + BEACH_RIDE : 0.0f;
    if (isMoveBack) {
        drive.Start(far, originalX, SPEED);
    } else {
        drive.Start(originalX, far, SPEED);
    }
    // Puts the car at the ride's start at once, so an arriving car is not left at its stop until
    // the next step.
    SetPositionX(drive.startX);
    anim = Anim::Move;
    if (CableCarContainerItem* cabin = Cabin(false)) {
        cabin->IsMoving(true);
        cabin->SetState(static_cast<int>(VehicleCabinItem::State::Close));
    }
    PlayDragSound();
}

void CableCarItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (anim == Anim::Move) {
        const bool arrived = drive.Step(dt);
        // The position is applied before the arrival is handled, so the ride's last step is shown
        // too.
        SetPositionX(drive.curX);
        SwingPole(dt);
        if (arrived) {
            anim = Anim::None;
            if (CableCarContainerItem* cabin = Cabin(true)) {
                cabin->IsMoving(false);
                cabin->SetState(static_cast<int>(VehicleCabinItem::State::Open));
            }
            StopDragSound();
        }
    }
    // Stepped outside the Move branch, so the countdown does not depend on the ride still running.
    wait.Step(dt, GameEvent::CHANGE_SCENE_BY_CABLE_CAR, changeSceneId);
}

void CableCarItem::SwingPole(float dt) {
    // The angle runs between 0 and 8 degrees at 10 degrees per second, 0.8 s each way. From the
    // initial values the first step falls below 0, is held there and turns the swing upwards.
    if (isDown) {
        poleAngle += POLE_SPEED * dt;
        if (poleAngle >= MAX_POLE_ANGLE) {
            poleAngle = MAX_POLE_ANGLE;
            isDown = false;
        }
    } else {
        poleAngle -= POLE_SPEED * dt;
        if (poleAngle <= 0.0f) {
            poleAngle = 0.0f;
            isDown = true;
        }
    }
    VelTransform::SetLocalRotationZ(pole.get(), poleAngle);
    host::Transform* point = polePoint.get();
    if (!point) return;
    // Read after the pole has turned, so body and platform follow this frame's angle. A point at
    // (1, 5) puts the body at (1.179, 1.228) and the platform at (1.227, 6.66).
    const host::Vec3 hang = point->position();
    VelTransform::SetXY(body.get(), hang.x + DIF_X, hang.y + DIF_Y);
    VelTransform::SetXY(platform.get(), hang.x + PLATFORM_DIF_X, hang.y + PLATFORM_DIF_Y);
}

// Returns the cached cabin, else looks among the children and, with searchPlace, in the whole
// scene. The result can be null, so callers must check it.
CableCarContainerItem* CableCarItem::Cabin(bool searchPlace) {
    if (container) return container.get();
    for (const host::Handle<BaseItem>& child : childItems) {
        BaseItem* live = child.get();
        if (live && live->ScriptType() == ItemScriptTypeConst::CABLE_CAR_CONTAINER) {
            container = dynamic_cast<CableCarContainerItem*>(live);
            return container.get();
        }
    }
    if (searchPlace) {
        container = dynamic_cast<CableCarContainerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::CABLE_CAR_CONTAINER));
    }
    return container.get();
}

void CableCarItem::PackData(JsonValue& obj) {
    ParkedVehicleItem::PackData(obj);
    VehicleTrip::PackNoNodeLists(obj);
}
