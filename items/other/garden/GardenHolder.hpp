#pragma once
// What a mound and a flowerpot share about the plant they hold.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/garden/GrowPlantItem.hpp"

namespace GardenHolder {

// The item as a growing plant, or null for any other item.
GrowPlantItem* AsPlant(BaseItem* item);

// The held plant's answer; false without one.
bool CanGrowUp(const host::Handle<GrowPlantItem>& plant);

// Grows the held plant; the new stage when it grew, else null (the plant is kept).
BaseItem* GrowUp(const host::Handle<GrowPlantItem>& plant);

}  // namespace GardenHolder
