/*
 * Keeps at most one rider, the first character attached, and sets its pose again whenever the toy
 * flips. The wheels are turned in AfterFrameStep only while the toy is dragged.
 */
#include "items/place/water/RideItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"

namespace {

// Half a turn a second, clockwise.
constexpr float WHEEL_SPEED = -180.0f;

}  // namespace

void RideItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        leftTyre = modelTrans->findChild("LeftTyre");
        rightTyre = modelTrans->findChild("RightTyre");
    }
}

void RideItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrag) return;
    // Added up across drags, so the wheels go on from where they stopped; half a second adds -90
    // degrees.
    angle += WHEEL_SPEED * object().world().time().deltaTime;
    for (host::Transform* tyre : {leftTyre.get(), rightTyre.get()}) {
        if (tyre) tyre->setLocalRotation(angle);
    }
}

void RideItem::FlipHorizontal(bool turnToFront) {
    // The base call goes first, so the rider is posed after the flip.
    BaseItem::FlipHorizontal(turnToFront);
    CheckRideCharacter();
}

bool RideItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    // A second character is still attached, but does not replace the rider or get the pose.
    if (!rideCharacter.get() && item->ScriptType() == ItemScriptTypeConst::CHARACTER) {
        rideCharacter = dynamic_cast<CharacterItem*>(item);
        CheckRideCharacter();
    }
    return true;
}

void RideItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CharacterItem* rider = rideCharacter.get();
    // The null test matters: with no item and no rider the two would compare equal, and the next
    // line would use a null rider.
    if (!item || item != rider) return;
    rider->SetHalfSideToBack(false, false);
    rideCharacter = nullptr;
}

void RideItem::CheckRideCharacter() {
    CharacterItem* rider = rideCharacter.get();
    if (!rider) return;
    // Without a record the toy counts as not facing left.
    rider->SetHalfSideToBack(true, archiveData && archiveData->dirX == -1);
}
