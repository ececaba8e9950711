/*
 * Passes the start of a touch on to a card terminal.
 */
#include "items/place/shop/CreditCardItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/place/shop/POSItem.hpp"

void CreditCardItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* touched = collData.item.get();
    // Other items are ignored; a terminal already paying ignores the repeated swipe itself.
    if (!touched || touched->ScriptType() != ItemScriptTypeConst::POS) return;
    if (auto* terminal = dynamic_cast<POSItem*>(touched)) terminal->SwipingCard();
}
