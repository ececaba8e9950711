/*
 * Compares the heights of the two objects before the base class check; an equal height passes.
 */
#include "items/other/generic/SpecialPlatformItem.hpp"

bool SpecialPlatformItem::CanPlaceOnPoint(BaseItem* item) {
    if (!item || item->object().position().y < object().position().y) return false;
    return BaseItem::CanPlaceOnPoint(item);
}
