/*
 * Shows the tyre picture its data row names, and on a contact check looks for a car's tyre zone to
 * fit itself to. A match hands the row's tyre id to the car and fires the removal event; without
 * one the base item handles the contacts.
 */
#include "items/other/carwash/TyreItem.hpp"

#include <string>

#include "core/anim/SpriteAssets.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/other/carwash/CarItem.hpp"

void TyreItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    const ItemData* row = itemData();
    const SpriteAssets* assets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    auto* sprite = modelTrans ? modelTrans->getComponent<host::SpriteRenderer>() : nullptr;
    if (!assets || !sprite || !row) return;
    // A row with tyreId 3 looks up "tyre_3"; if there is no such sprite the renderer keeps the one
    // it has.
    if (auto tyre = assets->GetSprite("tyre_" + std::to_string(row->tyreId)))
        sprite->setSprite(std::move(tyre));
}

void TyreItem::CheckColls() {
    // A second check before the item is gone must not fit the same tyre twice.
    if (removed) return;
    const ItemData* row = itemData();
    // Changing the tyre pops out the old one, which may change the contacts: entries are read by index.
    for (std::size_t i = 0; row && i < itemCompColls.size(); ++i) {
        const ItemComponentTrigger* zone = itemCompColls[i].trigger.get();
        if (!zone) continue;
        const bool left = zone->type == ItemComponentTrigger::Type::LeftTyre;
        if (!left && zone->type != ItemComponentTrigger::Type::RightTyre) continue;
        BaseItem* owner = zone->owner.get();
        const ItemData* ownerRow = owner ? owner->itemData() : nullptr;
        // The zone's type alone is not enough: its owner must also be a car by its row and by its
        // class.
        auto* car = ownerRow && ownerRow->scriptType == ItemScriptTypeConst::CAR
                        ? dynamic_cast<CarItem*>(owner)
                        : nullptr;
        if (!car) continue;
        car->ChangeTyre(left, row->tyreId);
        // Set before the event fires, so a check made during the event already stops at the top.
        removed = true;
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
        return;
    }
    BaseItem::CheckColls();
}
