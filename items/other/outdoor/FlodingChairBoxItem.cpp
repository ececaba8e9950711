/*
 * Refuses an item that still has child items; the rest is judged by the base.
 */
#include "items/other/outdoor/FlodingChairBoxItem.hpp"

bool FlodingChairBoxItem::CanPlaceItem(BaseItem* item) {
    if (item && !item->childItems.empty()) return false;
    return BaseItem::CanPlaceItem(item);
}
