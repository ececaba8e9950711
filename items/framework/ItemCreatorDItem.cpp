/*
 * Makes one randomly chosen item on itself and then moves to State2, which stops CheckState from
 * making another. Init sets the state from the record before it calls CheckState, and PackData
 * saves it.
 */
#include "items/framework/ItemCreatorDItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"

void ItemCreatorDItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // No record, or a saved state other than 1, counts as not made yet.
    state = archiveData && archiveData->state == 1 ? State::State2 : State::State1;
    CheckState();
}

void ItemCreatorDItem::CheckState() {
    const ItemData* row = itemData();
    const std::string* id = CreatePoint::RandomId(row);
    // With no id to draw, the state stays State1, so a later call can still make the item.
    if (state != State::State1 || !id) return;
    const host::Vec3 point = CreatePoint::Position(*this);
    BaseItem* item = ItemScene().CreateItem(*id, point.xy(), 0);
    if (item)
        AttachItem(item, static_cast<DepthType>(row->placeSortType), CreatePoint::PlaceAttachType(*row),
                   false);
    // Once in its life, made or not.
    state = State::State2;
}

void ItemCreatorDItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
