/*
 * Ties colliders to the cabin's state: SetState switches those of the platform and the children
 * together, and AttachItem switches them off for an item that joins a shut cabin.
 */
#include "items/other/vehicles/VehicleCabinItem.hpp"

bool VehicleCabinItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                  bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (state == State::Close) item->SetAllCollidersEnabled(false);
    return true;
}

void VehicleCabinItem::SetState(int val) {
    // Any number other than Close's opens the cabin.
    state = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    const bool open = state != State::Close;
    SetPlatformColliderEnable(open);
    SetChildsColliderEnabled(open);
}
