#include "items/other/playground/SeesawChairItem.hpp"

bool SeesawChairItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                 bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    if (item) weight += item->GetWeight();
    return true;
}

void SeesawChairItem::ReleaseAttachItem(BaseItem* item) {
    // Only an item that really sat here takes its weight away, so a stray release cannot unbalance the chair.
    const bool wasChild = item && item->parentItem.get() == this;
    BaseItem::ReleaseAttachItem(item);
    if (wasChild) weight -= item->GetWeight();
}
