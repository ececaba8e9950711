/*
 * Derives the chair's look from its holder each time it is attached or released. CheckState
 * compares place types and SetState swaps the model's two children and the collider to match, so
 * the state needs no saving.
 */
#include "items/other/outdoor/FlodingChairItem.hpp"

#include <algorithm>

#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"

bool FlodingChairItem::CanSit() {
    return state != State::Close && BaseItem::CanSit();
}

void FlodingChairItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    CheckState();
}

void FlodingChairItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    CheckState();
}

void FlodingChairItem::CheckState() {
    // Read after the base handling, so it judges the holder that handling leaves behind.
    const BaseItem* holder = parentItem.get();
    const ItemData* holderRow = holder ? holder->itemData() : nullptr;
    const ItemData* row = itemData();
    const bool stored =
        holderRow && row && holderRow->canPlaceTypes &&
        std::ranges::find(*holderRow->canPlaceTypes, row->placeType) != holderRow->canPlaceTypes->end();
    // With no holder, or a holder whose row lists no place types, the chair is open.
    SetState(stored ? State::Close : State::Open);
}

void FlodingChairItem::SetState(State val) {
    // An unchanged state leaves the model as it is, so a new chair that stays Open is not touched.
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    host::Transform* open = modelTrans ? modelTrans->findChild("Open") : nullptr;
    host::Transform* folded = modelTrans ? modelTrans->findChild("Close") : nullptr;
    if (!open || !folded) return;
    VelTransform::SetObjectActive(open, state == State::Open);
    VelTransform::SetObjectActive(folded, state == State::Close);
    ColliderFromChild::Take(coll.get(), state == State::Open ? open : folded, true);
}
