/*
 * Keeps the parked spot apart from the live position: Init takes it from the record, ResetState
 * replaces it with the position in the place, and PackData writes it after the base has packed.
 */
#include "items/other/vehicles/ParkedVehicleItem.hpp"

#include "items/framework/IItemScene.hpp"

void ParkedVehicleItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    saveChildNodesData = false;
    // Parked where its record puts it until the place is built around it.
    originalX = archiveData->x;
    originalY = archiveData->y;
}

void ParkedVehicleItem::ResetState() {
    BaseItem::ResetState();
    const host::Vec3 at = GetPosition();
    originalX = at.x;
    originalY = at.y;
    curSceneId = ItemScene().GetMapId();
}

void ParkedVehicleItem::SetChildItemLayer(BaseItem* item, int layer, int /*mapId*/) {
    // The map id passed in is ignored; children get the vehicle's own rider id.
    BaseItem::SetChildItemLayer(item, layer, riderMapId_);
}

void ParkedVehicleItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    VehicleTrip::PackParked(obj, originalX, originalY);
}
