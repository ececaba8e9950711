/*
 * Tells the host's component registry how to build the two decorations a layout can name, each
 * with a setter that copies the layout's fields into the new component.
 */
#include "views/map/MapViewComponentTypes.hpp"

#include "host/bundle/component_registry.hpp"
#include "host/bundle/field_reader.hpp"
#include "views/map/MapViewCableCar.hpp"
#include "views/map/MapViewFlyItem.hpp"

namespace {

void SetFlyItem(MapViewFlyItem& fly, const host::FieldReader& fields) {
    // The member's current value is the fallback, so the default in the class has to be set before
    // this runs.
    fly.minX = fields.getFloat("minX", fly.minX);
    fly.maxX = fields.getFloat("maxX", fly.maxX);
    fly.minY = fields.getFloat("minY", fly.minY);
    fly.maxY = fields.getFloat("maxY", fly.maxY);
    fly.speedX = fields.getFloat("speedX", fly.speedX);
    fly.speedY = fields.getFloat("speedY", fly.speedY);
}

void SetCableCar(MapViewCableCar& cableCar, const host::FieldReader& fields) {
    cableCar.minX = fields.getFloat("minX", cableCar.minX);
    cableCar.maxX = fields.getFloat("maxX", cableCar.maxX);
    cableCar.speed = fields.getFloat("speed", cableCar.speed);
}

}  // namespace

void MapViewComponentTypes::Register() {
    // Both names are registered together below, so finding the first one stands for both.
    if (host::components::find("MapViewFlyItem")) return;
    host::components::registerType<MapViewFlyItem>("MapViewFlyItem", &SetFlyItem);
    host::components::registerType<MapViewCableCar>("MapViewCableCar", &SetCableCar);
}
