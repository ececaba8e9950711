/*
 * Runs waiting and blinking on one timer: it counts down to zero during the wait, then up past 1
 * during the blink.
 */
#include "views/map/MapViewBlinker.hpp"

#include "host/core/world.hpp"

float MapViewBlinker::EyeScaleAt(float t) {
    const float closing = (1.0f - CLOSED_SCALE) * 2.0f;
    // `closing` is 1.8, so the height is 0.55 at t = 0.25, 0.1 at 0.5 and 0.55 again at 0.75.
    if (t <= 0.5f) return 1.0f - closing * t;
    return CLOSED_SCALE + closing * (t - 0.5f);
}

float MapViewBlinker::RandomWait() {
    return static_cast<float>(host::random().range(MIN_WAIT, MAX_WAIT + 1));
}

void MapViewBlinker::Blink(float deltaTime) {
    host::Transform* eyeTrans = eye.get();
    // Without an eye the timer just keeps falling.
    if (!isBlink || !eyeTrans) {
        blinkTimer -= deltaTime;
        if (blinkTimer <= 0.0f) isBlink = true;
        return;
    }
    // Continues from the value at which the wait ended.
    blinkTimer += BLINK_SPEED * deltaTime;
    if (blinkTimer > 1.0f) {
        eyeTrans->setLocalScale({1.0f, 1.0f, 1.0f});
        isBlink = false;
        blinkTimer = RandomWait();
        return;
    }
    eyeTrans->setLocalScale({1.0f, EyeScaleAt(blinkTimer), 1.0f});
}
