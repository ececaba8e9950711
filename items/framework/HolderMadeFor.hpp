#pragma once
// A holder made for one kind of item names that kind's place type first in its canPlaceTypes: items with a
// look of their own for their stand or rack ask this.
#include "items/framework/BaseItem.hpp"

namespace HolderMadeFor {

// The item's parent exists and the first of its canPlaceTypes is the item's place type.
inline bool Holds(const BaseItem& item) {
    const BaseItem* holder = item.parentItem.get();
    const ItemData* holderRow = holder ? holder->itemData() : nullptr;
    const ItemData* row = item.itemData();
    return holderRow && row && holderRow->canPlaceTypes && !holderRow->canPlaceTypes->empty() &&
           holderRow->canPlaceTypes->front() == row->placeType;
}

}  // namespace HolderMadeFor
