/*
 * Carries an object back and forth between minX and maxX with a pause at each end. Each moving
 * frame shifts the car, then turns the pole, then hangs the cabin from the pole's tip; the cabin
 * comes last because the tip's position depends on both earlier steps.
 */
#include "views/map/MapViewCableCar.hpp"

#include "host/core/world.hpp"
#include "views/map/MapViewAnchor.hpp"

void MapViewCableCar::onCreate() {
    pole = object().find("Pole1/Pole2");
    polePoint = pole ? pole->findChild("Point") : nullptr;
    body = object().findChild("Body");
}

// A template sets the object's position after making its components, so the start is read here.
void MapViewCableCar::onStart() {
    const host::Vec2 start = MapViewAnchor::Get(&object());
    curX = start.x;
    defaultY = start.y;
    MapViewAnchor::Set(&object(), curX, defaultY);
}

void MapViewCableCar::remapAfterCopy(const host::CopyMap& map) {
    // Without this the copy's handles would still refer to the parts of the car it was copied
    // from.
    map.remap(pole);
    map.remap(polePoint);
    map.remap(body);
}

void MapViewCableCar::onFrame() {
    const float deltaTime = host::time().deltaTime;
    if (waitTimer > 0.0f) {
        waitTimer -= deltaTime;
        // Returning here freezes the pole and cabin along with the car.
        return;
    }
    curX += (moveLeft ? -speed : speed) * deltaTime;
    if (moveLeft ? curX <= minX : curX >= maxX) {
        // Clamped so that overshoot from a long frame does not carry past the rope's end.
        curX = moveLeft ? minX : maxX;
        moveLeft = !moveLeft;
        waitTimer = static_cast<float>(host::random().range(MIN_WAIT, MAX_WAIT + 1));
    }
    MapViewAnchor::Set(&object(), curX, defaultY);
    Swing(deltaTime);
    HangBody();
}

void MapViewCableCar::Swing(float deltaTime) {
    // The angle runs between 0 and 8 degrees, 0.8 s each way.
    if (isDown) {
        angle += SWING_SPEED * deltaTime;
        if (angle >= SWING_MAX) {
            angle = SWING_MAX;
            isDown = false;
        }
    } else {
        angle -= SWING_SPEED * deltaTime;
        if (angle <= 0.0f) {
            angle = 0.0f;
            isDown = true;
        }
    }
    if (host::Transform* swung = pole.get()) swung->setLocalRotation(angle);
}

void MapViewCableCar::HangBody() {
    host::Transform* cabin = body.get();
    const host::Transform* point = polePoint.get();
    if (!cabin || !point) return;
    // UI world positions are screen pixels: the offset scales with the map on screen.
    const host::Vec3 scale = object().lossyScale();
    const host::Vec3 tip = point->position();
    // With the map at half size, the cabin hangs 108 * 0.5 = 54 pixels below the tip.
    cabin->setPosition({tip.x + BODY_OFFSET.x * scale.x, tip.y + BODY_OFFSET.y * scale.y, tip.z});
}
