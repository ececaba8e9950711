/*
 * Advances each motion by one frame on numbers the caller owns; the caller repeats the step until
 * it returns true.
 */
#include "scene/StorageBoxMotion.hpp"

#include <algorithm>
#include <cmath>

bool StorageBoxMotion::Elastic(float& y, float target, float dt) {
    if (std::fabs(y - target) > ELASTIC_SNAP) {
        // The cap stops a long frame from overshooting: at dt 0.3 the factor would be 1.5.
        y += (target - y) * std::min(ELASTIC_RATE * dt, 1.0f);
        return false;
    }
    y = target;
    return true;
}

bool StorageBoxMotion::Follow(float& y, float target, float dt, float& v) {
    // A gap of 0.3 gives speed 10, whatever the direction.
    const float gap = std::fabs(y - target) / FOLLOW_GAP_TIME;
    v = y > target ? -gap : (y < target ? gap : 0.0f);
    y += v * dt;
    if ((v > 0.0f && y >= target) || (v < 0.0f && y <= target)) {
        y = target;
        return true;
    }
    return v == 0.0f || y == target;
}

bool StorageBoxMotion::Slide(float& difValX, bool opening, float dt) {
    if (opening) {
        difValX += sbMoveSpeed * dt;
        if (difValX < sbOpenX) return false;
        difValX = sbOpenX;
        return true;
    }
    difValX -= sbMoveSpeed * dt;
    if (difValX > sbCloseX) return false;
    difValX = sbCloseX;
    return true;
}
