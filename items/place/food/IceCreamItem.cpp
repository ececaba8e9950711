/*
 * Switches a cone between empty and full: when full, the model's own sprite is hidden, the scoop
 * is shown and its box is used. Both the restore in Init and the touch of a machine go through
 * SetState.
 */
#include "items/place/food/IceCreamItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ColliderFromChild.hpp"

void IceCreamItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    iceCream = modelTrans ? modelTrans->findChild("IceCream") : nullptr;
    if (archiveData) SetState(archiveData->state);
}

void IceCreamItem::SetState(int val) {
    // Any number other than Full's counts as Empty, so a saved value outside the enum cannot
    // become a state.
    const State next = val == static_cast<int>(State::Full) ? State::Full : State::Empty;
    if (next == state) return;
    state = next;
    const bool full = state == State::Full;
    if (host::Transform* modelTrans = model.get()) {
        if (auto* sprite = modelTrans->getComponent<host::SpriteRenderer>()) sprite->setEnabled(!full);
    }
    VelTransform::SetObjectActive(iceCream, full);
    if (full) ColliderFromChild::Take(coll.get(), iceCream.get(), true);
}

void IceCreamItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    const BaseItem* touched = collData.item.get();
    const ItemData* row = touched ? touched->itemData() : nullptr;
    if (!isDrag || state != State::Empty || !row || row->type != ItemTypeConst::ICE_CREAM_MAKER) return;
    // A cone that carries something does not fill; CanPlaceItem is the other half of this rule,
    // refusing items once the scoop is there.
    if (!childItems.empty()) return;
    SetState(static_cast<int>(State::Full));
}

bool IceCreamItem::CanPlaceItem(BaseItem* item) {
    if (state == State::Full) return false;
    return BaseItem::CanPlaceItem(item);
}

void IceCreamItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Empty is the starting state, so only a full cone writes an entry.
    if (state != State::Empty) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
