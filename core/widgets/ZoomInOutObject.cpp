/*
 * Pulses the object's scale after each frame, working from the scale stored at start so that
 * growth never builds up.
 */
#include "core/widgets/ZoomInOutObject.hpp"

#include "core/widgets/PingPong.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"

void ZoomInOutObject::onStart() {
    originalScale = object().localScale();
}

void ZoomInOutObject::onAfterFrame() {
    timer1 += host::time().deltaTime * speed;
    // With range 0.2 and a percent of 0.5 the factor is 1.1.
    const float grow = 1.0f + range * PingPongPercent(timer1);
    object().setLocalScale({originalScale.x * grow, originalScale.y * grow, 1.0f});
}
