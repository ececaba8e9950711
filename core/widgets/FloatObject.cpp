/*
 * Each frame sets the position afresh from the point kept at creation, so offsets do not
 * accumulate and local moves made elsewhere are overwritten.
 */
#include "core/widgets/FloatObject.hpp"

#include <cmath>

#include "core/widgets/PingPong.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"

void FloatObject::onCreate() {
    originalPoint = object().localPosition();
}

void FloatObject::onAfterFrame() {
    timer1 += host::time().deltaTime * speed;
    // The sine spans -1 to 1 but the straight form only 0 to 1, so the latter stays on one side of
    // the starting point.
    const float offset = floatType == FloatType::Sine ? std::sin(timer1) : PingPongPercent(timer1);
    object().setLocalPosition(originalPoint + host::Vec3{0.0f, height * offset, 0.0f});
}
