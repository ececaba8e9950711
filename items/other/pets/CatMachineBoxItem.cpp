/*
 * Ties touch on the box's contents to its state. SetState switches what is inside at that moment,
 * and AttachItem covers items that arrive while the box is closed.
 */
#include "items/other/pets/CatMachineBoxItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"

void CatMachineBoxItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Applied even without an archive, where 0 means Close, so the colliders match the state from
    // the start.
    SetState(archiveData ? archiveData->state : 0);
}

void CatMachineBoxItem::SetState(int val) {
    state = static_cast<State>(val);
    const bool open = state == State::Open;
    SetPlatformColliderEnable(open);
    SetChildsColliderEnabled(open);
}

bool CatMachineBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                   bool updatePosition) {
    // The base decides first, and its refusal is passed on with the item's colliders unchanged.
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Only an item the box really took is shut in; a refused one stays touchable.
    if (state == State::Close) item->SetAllCollidersEnabled(false);
    return true;
}

void CatMachineBoxItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
