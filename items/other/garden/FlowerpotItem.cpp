/*
 * Keeps plant in step with what is attached to the pot, so growth can be asked of it directly. The
 * handle changes only in AttachItem and ReleaseAttachItem.
 */
#include "items/other/garden/FlowerpotItem.hpp"

#include "items/other/garden/GardenHolder.hpp"

bool FlowerpotItem::CanAttatchItem() {
    if (!childItems.empty()) return false;
    return BaseItem::CanAttatchItem();
}

bool FlowerpotItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // The base goes first: a refused item must not be recorded as the plant.
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    if (GrowPlantItem* planted = GardenHolder::AsPlant(item)) plant = planted;
    return true;
}

void FlowerpotItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (item && item == plant.get()) plant = nullptr;
}

bool FlowerpotItem::CanGrowUp() {
    return GardenHolder::CanGrowUp(plant);
}

// The grown stage comes back through AttachItem, which holds it as the pot's plant.
void FlowerpotItem::GrowUp() {
    GardenHolder::GrowUp(plant);
}
