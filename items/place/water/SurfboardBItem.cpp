/*
 * Switches the board between its rack look and its normal look. Each attach and release runs the
 * parent class's handler first and then works the state out afresh from childItems and the holder.
 * That state also decides whether CanAttatchItem refuses.
 */
#include "items/place/water/SurfboardBItem.hpp"

#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/HolderMadeFor.hpp"

bool SurfboardBItem::CanAttatchItem() {
    return state != State::Place && SurfboardItem::CanAttatchItem();
}

void SurfboardBItem::OnAttachItemComplete(bool updatePosition) {
    SurfboardItem::OnAttachItemComplete(updatePosition);
    CheckState();
}

void SurfboardBItem::OnReleaseAttachItem(BaseItem* oldParent) {
    SurfboardItem::OnReleaseAttachItem(oldParent);
    CheckState();
}

void SurfboardBItem::CheckState() {
    SetState(childItems.empty() && HolderMadeFor::Holds(*this) ? State::Place : State::Normal);
}

void SurfboardBItem::SetState(State val) {
    // An attach or release that leaves the state as it was stops here, so the model, collider and
    // platforms are touched only on a real change.
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    host::Transform* normal = modelTrans->findChild("NormalState");
    host::Transform* placed = modelTrans->findChild("PlaceState");
    const bool inRack = state == State::Place;
    VelTransform::SetObjectActive(normal, !inRack);
    VelTransform::SetObjectActive(placed, inRack);
    ColliderFromChild::TakeSizeAtChild(coll.get(), inRack ? placed : normal);
    SetPlatformEnabled(!inRack);
}
