/*
 * Ties the colliders to the open state; an item attached while closed has its own switched off on
 * arrival, as the last SetState came before it.
 */
#include "items/place/toys/TreasureBContainerItem.hpp"

bool TreasureBContainerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type,
                                        bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (attached && state == State::Close) item->SetAllCollidersEnabled(false);
    return attached;
}

void TreasureBContainerItem::SetState(int val) {
    state = val == static_cast<int>(State::Open) ? State::Open : State::Close;
    SetAllCollidersEnabled(state == State::Open);
}
