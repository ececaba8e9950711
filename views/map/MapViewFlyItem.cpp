/*
 * Starts at a random point within the bounds and then moves both axes by frame time. The axes turn
 * round independently, which makes the zigzag: with the default bounds and speeds a crossing takes
 * about 19 seconds (1550 / 80), a climb or descent 2 (40 / 20).
 */
#include "views/map/MapViewFlyItem.hpp"

#include "host/core/world.hpp"
#include "views/map/MapViewAnchor.hpp"

void MapViewFlyItem::onStart() {
    curX = host::random().range(minX, maxX);
    curY = host::random().range(minY, maxY);
    MapViewAnchor::Set(&object(), curX, curY);
}

void MapViewFlyItem::onFrame() {
    const float deltaTime = host::time().deltaTime;
    host::Vec3 scale = object().localScale();
    if (isMoveRight) {
        curX += speedX * deltaTime;
        if (curX >= maxX) {
            // Clamping to the bound stops a long frame from carrying the item outside.
            curX = maxX;
            isMoveRight = false;
            scale.x = 1.0f;
        }
    } else {
        curX -= speedX * deltaTime;
        if (curX <= minX) {
            curX = minX;
            isMoveRight = true;
            scale.x = -1.0f;
        }
    }
    // The scale changes only on a turn, so other frames skip the write.
    if (scale.x != object().localScale().x) object().setLocalScale(scale);
    if (isUp) {
        curY += speedY * deltaTime;
        if (curY >= maxY) {
            curY = maxY;
            isUp = false;
        }
    } else {
        curY -= speedY * deltaTime;
        if (curY <= minY) {
            curY = minY;
            isUp = true;
        }
    }
    MapViewAnchor::Set(&object(), curX, curY);
}
