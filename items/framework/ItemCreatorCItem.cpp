/*
 * Refills itself with one item of the kind in createId, which Init takes from the record and each
 * accepted attachment overwrites. ResetState runs the refill after the base has reset, and
 * PackData saves the kind for a later Init.
 */
#include "items/framework/ItemCreatorCItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/IItemScene.hpp"

void ItemCreatorCItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (archiveData && !archiveData->stringParam.empty()) createId = archiveData->stringParam;
}

void ItemCreatorCItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void ItemCreatorCItem::CheckState() {
    // A record that still lists created items blocks the refill, so repeated resets do not pile up
    // items.
    if (createId.empty() || !archiveData || !archiveData->createIndexs.empty()) return;
    host::Transform* modelTrans = model.get();
    const host::Vec3 at = modelTrans ? modelTrans->position() : GetPosition();
    BaseItem* item = ItemScene().CreateItem(createId, at.xy(), 0);
    if (!item) return;
    AttachItem(item, DepthType::Front, AttachType::Place, false);
    // The AttachItem override records an item only when the base accepts it; this call also covers
    // one that was refused.
    AddCreateItem(item);
}

bool ItemCreatorCItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                  bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    AddCreateItem(item);
    // Reached only for an accepted item, so a refused one leaves the kept kind alone.
    createId = item->ConfigId();
    return true;
}

void ItemCreatorCItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STRING_PARAM, JsonValue(createId));
}
