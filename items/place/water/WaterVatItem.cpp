/*
 * Starts an item's dive once the base class has attached it, and ends the dive after the base
 * class has released it, both times with the effect of the vat's own row.
 */
#include "items/place/water/WaterVatItem.hpp"

#include <string>

namespace {

// BubbleEffect returns a reference, so its fallback for a vat without a row must outlive the call.
const std::string NO_EFFECT;

const std::string& BubbleEffect(const ItemData* row) {
    return row ? row->effect : NO_EFFECT;
}

}  // namespace

bool WaterVatItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    const ItemData* row = itemData();
    const bool dontFloat = row && row->scriptParams == "DontFloat";
    item->IsDiving(true, BubbleEffect(row), !dontFloat, updatePosition);
    return true;
}

void WaterVatItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (item) item->IsDiving(false, BubbleEffect(itemData()), false, false);
}
