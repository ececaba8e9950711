/*
 * Accepts items from above and tracks the plant among its children, which may include other
 * things.
 */
#include "items/other/garden/MoundItem.hpp"

#include "items/other/garden/GardenHolder.hpp"

bool MoundItem::CanPlaceItem(BaseItem* item) {
    if (!item) return false;
    // Equal height still passes: with the mound at y 1.0, an item at 1.0 goes on to the base check
    // and one at 0.9 is refused.
    if (item->GetPosition().y < GetPosition().y) return false;
    return BaseItem::CanPlaceItem(item);
}

bool MoundItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    if (GrowPlantItem* planted = GardenHolder::AsPlant(item)) plantItem = planted;
    return true;
}

void MoundItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // Only the plant itself leaving empties the mound: a watering can or a toy taken off keeps it.
    if (item && item == plantItem.get()) plantItem = nullptr;
}

bool MoundItem::CanGrowUp() {
    return GardenHolder::CanGrowUp(plantItem);
}

bool MoundItem::GrowUp() {
    BaseItem* grown = GardenHolder::GrowUp(plantItem);
    if (!grown) return false;
    // If the next stage is not of the plant kind this becomes null, and the mound has nothing left
    // to grow.
    plantItem = GardenHolder::AsPlant(grown);
    return true;
}
