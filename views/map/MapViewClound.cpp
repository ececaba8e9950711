/*
 * Moves the cloud left by frame time and draws new parameters once it passes the left bound.
 */
#include "views/map/MapViewClound.hpp"

#include "host/core/world.hpp"
#include "views/map/MapViewAnchor.hpp"

void MapViewClound::RandomParams() {
    curX = maxX;
    curY = host::random().range(minY, maxY);
    speed = static_cast<float>(host::random().range(20, 40));
}

void MapViewClound::onStart() {
    RandomParams();
    // Replaces the right-edge x just set by RandomParams; the height and speed it drew stay.
    curX = host::random().range(minX, maxX);
    MapViewAnchor::Set(&object(), curX, curY);
}

void MapViewClound::onFrame() {
    curX -= speed * host::time().deltaTime;
    if (curX < minX) RandomParams();
    MapViewAnchor::Set(&object(), curX, curY);
}
