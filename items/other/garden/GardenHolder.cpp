/*
 * Small helpers that turn an item into a plant and pass growth questions on to it, treating an
 * empty handle as no plant.
 */
#include "items/other/garden/GardenHolder.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"

namespace GardenHolder {

GrowPlantItem* AsPlant(BaseItem* item) {
    if (!item || item->ScriptType() != ItemScriptTypeConst::GROW_PLANT) return nullptr;
    return dynamic_cast<GrowPlantItem*>(item);
}

bool CanGrowUp(const host::Handle<GrowPlantItem>& plant) {
    GrowPlantItem* held = plant.get();
    return held && held->CanGrowUp();
}

BaseItem* GrowUp(const host::Handle<GrowPlantItem>& plant) {
    GrowPlantItem* held = plant.get();
    // The holder's handle may already name the new stage on return, so held is not used after this
    // call.
    return held ? held->GrowUp() : nullptr;
}

}  // namespace GardenHolder
