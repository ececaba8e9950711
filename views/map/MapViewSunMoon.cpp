#include "views/map/MapViewSunMoon.hpp"

#include "host/core/math.hpp"
#include "host/core/world.hpp"

void MapViewSunMoon::onCreate() {
    eye = object().findChild("Eye");
    lightTrans = object().findChild("Light");
}

void MapViewSunMoon::onStart() {
    blinkTimer = RandomWait();
}

void MapViewSunMoon::onFrame() {
    const float deltaTime = host::time().deltaTime;
    Blink(deltaTime);
    if (host::Transform* rays = lightTrans.get()) {
        // Folded so the angle keeps its precision however long the map stays open.
        angle = host::normaliseDegrees(angle - LIGHT_TURN_SPEED * deltaTime);
        rays->setLocalRotation(angle);
    }
}
