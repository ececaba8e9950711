/*
 * Works out camera speeds and stop tests from the numbers passed in and keeps nothing between
 * calls; a negative speed means towards smaller x.
 */
#include "scene/CameraMotion.hpp"

#include <algorithm>
#include <cmath>

float CameraMotion::FollowSpeed(float x, float target) {
    if (x == target) return 0.0f;
    // A gap of 1.5 gives 1.5 / 0.03 = 50; from a gap of 2.4 on, the cap of 80 holds.
    const float speed = std::min(std::fabs(x - target) / FOLLOW_GAP_TIME, MAX_CAMERA_MOVE_V);
    return target < x ? -speed : speed;
}

bool CameraMotion::FollowPassed(float v, float target, float newX) {
    if (v > 0.0f) return target < newX;
    if (v < 0.0f) return target > newX;
    return true;
}

bool CameraMotion::Glide(float& v, float dt) {
    // At v = 10 and dt = 0.02 the decay leaves 9.6, and the fixed step below makes it 8.6.
    v += v * dt * -2.0f;
    if (std::fabs(v) >= GLIDE_SLOW_V) return true;
    if (std::fabs(v) < GLIDE_STOP_V) {
        v = 0.0f;
        return false;
    }
    // Once per frame, whatever the frame time.
    v += v > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool CameraMotion::EdgeScroll(float screenX, float minArea, float maxArea, float screenWidth, bool boxOpen,
                              float& v) {
    if (screenX <= minArea) {
        v = (screenX - minArea) / EDGE_PIXELS_PER_V;
        return true;
    }
    // The open box covers the right edge: no scrolling towards it.
    if (boxOpen || screenX < maxArea) return false;
    // With minArea 100 and a width of 1000, x = 950 gives (100 - 50) / 25 = 2.
    v = (minArea - (screenWidth - screenX)) / EDGE_PIXELS_PER_V;
    return true;
}
