#include "items/place/water/SurfboardItem.hpp"

namespace {

// The first place type of a holder that takes any item.
constexpr int PLACE_ANYTHING = 6666;

}  // namespace

bool SurfboardItem::CanAttatchItem() {
    return object().rotation() == 0.0f;
}

bool SurfboardItem::CanPlaceOnItem(BaseItem* item) {
    if (!childItems.empty()) {
        const ItemData* row = item ? item->itemData() : nullptr;
        if (!row || !row->canPlaceTypes || row->canPlaceTypes->empty() ||
            row->canPlaceTypes->front() != PLACE_ANYTHING)
            return false;
    }
    return BaseItem::CanPlaceOnItem(item);
}
