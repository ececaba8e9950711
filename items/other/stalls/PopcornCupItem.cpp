/*
 * Turns a cup from empty to full when it touches popcorn, using up that popcorn item. The state
 * drives the "Popcorn" model child, whether the cup can be eaten and whether it accepts items, and
 * PackData saves it for Init to restore.
 */
#include "items/other/stalls/PopcornCupItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"

void PopcornCupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Reads the archiveData member because the data parameter has been moved from.
    SetState(archiveData ? archiveData->state : 0);
}

void PopcornCupItem::SetState(int val) {
    // An unchanged value leaves the model alone, so restoring 0 on a new cup does not touch the
    // "Popcorn" child.
    if (static_cast<int>(state) == val) return;
    state = static_cast<State>(val);
    host::Transform* modelTrans = model.get();
    if (host::Transform* popcorn = modelTrans ? modelTrans->findChild("Popcorn") : nullptr)
        popcorn->setActive(state != State::Empty);
}

void PopcornCupItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* item = collData.item.get();
    const ItemData* row = item ? item->itemData() : nullptr;
    if (!row || row->type != ItemTypeConst::POPCORN) return;
    // A full cup, or one that holds an item, leaves the popcorn where it is.
    if (state != State::Empty || !childItems.empty()) return;
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, item->Index()));
    SetState(static_cast<int>(State::Full));
}

bool PopcornCupItem::CanEat() {
    return state == State::Full;
}

bool PopcornCupItem::CanPlaceItem(BaseItem* item) {
    return state != State::Full && BaseItem::CanPlaceItem(item);
}

void PopcornCupItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (state != State::Empty) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
