/*
 * Refuses a missing row or a foreign id before the base class gets to judge the placement.
 */
#include "items/other/generic/IDPlatformItem.hpp"

bool IDPlatformItem::CanPlaceItem(BaseItem* item) {
    const ItemData* row = itemData();
    const ItemData* itemRow = item ? item->itemData() : nullptr;
    if (!row || !itemRow || itemRow->id != row->scriptParams) return false;
    return BaseItem::CanPlaceItem(item);
}
