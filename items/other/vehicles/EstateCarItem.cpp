/*
 * Runs the car's trips. StartMove locks touch and starts the departure wait, with a drive away
 * first when the car stands at home; PlayMoveAnim(true) runs the drive in on arrival.
 * AfterFrameStep advances both: the drive sets the car's x, and the wait fires the change-scene
 * event with the chosen place. The cabin is told when a drive starts and when it ends.
 */
#include "items/other/vehicles/EstateCarItem.hpp"

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/GameEvent.hpp"
#include "host/core/world.hpp"
#include "items/other/vehicles/EstateCarContainerItem.hpp"

namespace {

constexpr int HOME = 1;
constexpr int SALON = 2;
// Counted at half speed: 2 s of driving away from the home, 0.4 s elsewhere.
constexpr float WAIT_AFTER_DRIVE = 1.0f;
constexpr float WAIT_WITHOUT_DRIVE = 0.2f;

}  // namespace

EstateCarItem::EstateCarItem() : ParkedVehicleItem(GameConst::MAP_ESTATE_CAR) {}

void EstateCarItem::StartMove(int sceneId) {
    // Both checks come before LockTouch, because nothing in this class switches touch on again
    // after a refusal.
    if (isPlayAnim) return;
    if (!VehicleTrip::IsPlace(sceneId)) {
        VehicleTrip::RefuseDeparture();
        return;
    }
    VehicleTrip::LockTouch();
    float waitTime = WAIT_WITHOUT_DRIVE;
    if (curSceneId == HOME) {
        PlayMoveAnim(false);
        waitTime = WAIT_AFTER_DRIVE;
    }
    changeSceneId = sceneId;
    wait.timer = waitTime;
}

void EstateCarItem::PlayMoveAnim(bool isMoveBack) {
    if (isPlayAnim) return;
    // Read before the car is moved to x 0, since on arrival this parked x is the drive's target.
    const float x = GetPosition().x;
    if (isMoveBack) {
        if (curSceneId == HOME) return;
        drive.Start(0.0f, x, SPEED);
        SetPositionX(0.0f);
    } else {
        // The wait does not depend on this drive ending: from x 0 to 62 at 2 units per second
        // takes 31 s, while the event goes out after 2 s, about 4 units along.
        drive.Start(x, curSceneId == SALON ? moveDists[1] : moveDists[0], SPEED);
    }
    isPlayAnim = true;
    SetCabinMoving(true);
    PlayDragSound();
}

void EstateCarItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (isPlayAnim) {
        const bool arrived = drive.Step(dt);
        SetPositionX(drive.curX);
        if (arrived) {
            isPlayAnim = false;
            SetCabinMoving(false);
            StopDragSound();
        }
    }
    // Stepped outside the drive's branch, because a departure from elsewhere waits without
    // driving.
    wait.Step(dt, GameEvent::CHANGE_SCENE_BY_ESTATE_CAR, changeSceneId);
}

void EstateCarItem::SetCabinMoving(bool moving) {
    if (moving) {
        // The cabin is searched for only when a drive starts; the end of the drive opens the same
        // one that was shut.
        container = nullptr;
        for (const host::Handle<BaseItem>& child : childItems) {
            BaseItem* live = child.get();
            if (live && live->ScriptType() == ItemScriptTypeConst::ESTATE_CAR_CONTAINER) {
                container = dynamic_cast<EstateCarContainerItem*>(live);
                break;
            }
        }
    }
    EstateCarContainerItem* cabin = container.get();
    if (!cabin) return;
    cabin->IsMove(moving);
    cabin->SetState(
        static_cast<int>(moving ? VehicleCabinItem::State::Close : VehicleCabinItem::State::Open));
}
