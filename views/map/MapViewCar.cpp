/*
 * Drives one car across its lane and gives it up at the far edge. InitCar must run before onStart,
 * which places the car from the values chosen there; onFrame then moves it and turns its tyres.
 */
#include "views/map/MapViewCar.hpp"

#include "host/core/math.hpp"
#include "host/core/world.hpp"
#include "views/map/MapViewAnchor.hpp"
#include "views/map/MapViewCarManager.hpp"

void MapViewCar::InitCar(MapViewCarManager* carManager, bool top, bool isRandomPosition,
                         host::Transform* lane) {
    manager = carManager;
    isTop = top;
    parent = lane;
    moveRight = top;
    curY = top ? maxY : minY;
    if (isRandomPosition) {
        curX = host::random().range(minX, maxX);
    } else {
        // A top car enters at minX and drives right, a bottom car enters at maxX and drives left.
        curX = top ? minX : maxX;
    }
    speed = static_cast<float>(host::random().range(70, 140));
}

void MapViewCar::onStart() {
    if (host::Transform* lane = parent.get(); lane && object().parent() != lane)
        object().setParent(lane, false);
    MapViewAnchor::Set(&object(), curX, curY);
    object().setLocalScale({isTop ? -1.0f : 1.0f, 1.0f, 1.0f});
    leftTyre = object().findChild("LeftTyre");
    rightTyre = object().findChild("RightTyre");
}

void MapViewCar::onFrame() {
    const float step = speed * host::time().deltaTime;
    curX += moveRight ? step : -step;
    // Just the edge ahead is tested, so a car standing on its entry edge is not removed.
    if ((moveRight && curX > maxX) || (!moveRight && curX < minX)) {
        if (MapViewCarManager* owner = manager.get()) {
            owner->RemoveCar(isTop, this);
        } else {
            object().destroy();
        }
        // The car has been given up, so nothing more is done with it this frame.
        return;
    }
    MapViewAnchor::Set(&object(), curX, curY);
    // Folded so the tyres keep turning smoothly on a long drive.
    angle = host::normaliseDegrees(angle + step);
    SetTyreRotate(angle);
}

void MapViewCar::SetTyreRotate(float tyreAngle) {
    host::Transform* left = leftTyre.get();
    if (!left) return;
    const float rotation = isTop ? -tyreAngle : tyreAngle;
    left->setLocalRotation(rotation);
    if (host::Transform* right = rightTyre.get()) right->setLocalRotation(rotation);
}
