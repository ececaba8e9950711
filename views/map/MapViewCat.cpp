/*
 * Draws a random wait before the first blink, then passes each frame's time to the inherited
 * blinking.
 */
#include "views/map/MapViewCat.hpp"

#include "host/core/world.hpp"

void MapViewCat::onStart() {
    eye = object().findChild("Eye");
    blinkTimer = RandomWait();
}

void MapViewCat::onFrame() {
    Blink(host::time().deltaTime);
}
