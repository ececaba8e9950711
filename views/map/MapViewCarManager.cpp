/*
 * Fills both lanes once at start and afterwards tops them up by timer. Start sorts the children
 * into lanes and templates; after each frame both lanes go through one shared routine that applies
 * the interval, the limit and the random draw. A car that has left the road comes back through
 * RemoveCar, which frees its slot and tries that same routine. Each lane has its own timer and its
 * own list of handles.
 */
#include "views/map/MapViewCarManager.hpp"

#include <algorithm>
#include <string_view>

#include "host/core/world.hpp"
#include "host/log.hpp"
#include "views/map/MapViewCar.hpp"

namespace {

// Handles of destroyed cars read as empty; left in the list they would still count towards the
// lane's limit.
void DropGone(std::vector<host::Handle<MapViewCar>>& lane) {
    std::erase_if(lane, [](const host::Handle<MapViewCar>& car) { return !car; });
}

}  // namespace

void MapViewCarManager::onStart() {
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        host::Object* child = object().child(i);
        const std::string_view name = child->name();
        if (name == "Top") {
            top = child;
        } else if (name == "Bottom") {
            bottom = child;
        } else if (name.starts_with("Car")) {
            cars.push_back(child->handle());
        }
    }
    // Only a warning: the code below still runs, and CreateNewCar returns null where a lane or
    // every template is missing.
    if (cars.empty() || !top || !bottom) {
        host::logWarning("MapViewCarManager: " + object().name() +
                         " lacks a car template or a lane; no cars drive");
    }
    const double now = host::time().realtimeSinceStartup;
    // The upper bound is exclusive, so the draw gives 2, 3 or 4 cars.
    for (int n = host::random().range(2, 5); n > 0; --n) CreateNewCar(true, true, top.get());
    createTopCarTimer = now;
    for (int n = host::random().range(2, 5); n > 0; --n) CreateNewCar(false, true, bottom.get());
    createBottomCarTimer = now;
}

void MapViewCarManager::onAfterFrame() {
    CreateTopCar();
    CreateBottomCar();
}

MapViewCar* MapViewCarManager::CreateNewCar(bool isTop, bool isRandomPosition, host::Transform* parent) {
    // Vanished templates go first, so the index drawn below lands on a live one; with three left
    // it is 0, 1 or 2.
    std::erase_if(cars, [](const host::Handle<host::Object>& car) { return !car; });
    if (cars.empty() || !parent) return nullptr;
    const host::Object* source = cars[host::random().range(0, static_cast<int>(cars.size()))].get();
    host::Object* copy = object().world().copy(*source, parent);
    copy->setActive(true);
    auto* car = copy->addComponent<MapViewCar>();
    car->InitCar(this, isTop, isRandomPosition, parent);
    (isTop ? topCars : bottomCars).push_back(car);
    return car;
}

void MapViewCarManager::CreateTopCar() {
    CreateCarOnLane(true);
}
void MapViewCarManager::CreateBottomCar() {
    CreateCarOnLane(false);
}

void MapViewCarManager::CreateCarOnLane(bool isTop) {
    double& timer = isTop ? createTopCarTimer : createBottomCarTimer;
    const double now = host::time().realtimeSinceStartup;
    // RemoveCar also comes through here, so a departing car does not shorten the 5 seconds.
    if (now - timer <= CREATE_INTERVAL) return;
    std::vector<host::Handle<MapViewCar>>& lane = isTop ? topCars : bottomCars;
    DropGone(lane);
    const int maxCars = isTop ? TOP_MAX_CAR_NUM : BOTTOM_MAX_CAR_NUM;
    if (static_cast<int>(lane.size()) < maxCars && host::random().range(0, 100) >= CREATE_CHANCE_FLOOR) {
        CreateNewCar(isTop, false, (isTop ? top : bottom).get());
    }
    // The wait restarts even when the lane was full or the draw failed; a draw of 31 to 99
    // succeeds, 69 in 100.
    timer = now;
}

void MapViewCarManager::RemoveCar(bool isTop, MapViewCar* car) {
    if (!car) return;
    car->object().destroy();
    std::vector<host::Handle<MapViewCar>>& lane = isTop ? topCars : bottomCars;
    // The car must leave the list before the call below, or a lane of five would still count as
    // full.
    std::erase_if(lane, [car](const host::Handle<MapViewCar>& held) { return !held || held.get() == car; });
    CreateCarOnLane(isTop);
}
