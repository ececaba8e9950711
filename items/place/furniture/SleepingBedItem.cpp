/*
 * On a touch, swaps the item for the first form listed in its row and drops the new one where it
 * stands.
 */
#include "items/place/furniture/SleepingBedItem.hpp"

#include <algorithm>

#include "items/framework/IItemScene.hpp"

void SleepingBedItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    // Any live child blocks the change, not just a character; handles to items that are gone do
    // not.
    const bool occupied = std::any_of(childItems.begin(), childItems.end(),
                                      [](const host::Handle<BaseItem>& child) { return child.get(); });
    if (occupied || !row || !row->changeIds || row->changeIds->empty()) return;
    // The change removes this bag: only the new one is used after it.
    BaseItem* changed = ItemScene().ChangeItem(this, row->changeIds->front());
    if (changed) changed->DropDown(changed->GetPosition(), true);
}
