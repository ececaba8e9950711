/*
 * One timer, advanced on the fixed step, serves first the wait and then the blink, and the scale
 * is written only while blinking.
 */
#include "core/widgets/BlinkObject.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"

void BlinkObject::NewWait() {
    time = 0.0f;
    wait = static_cast<float>(host::random().range(MIN_WAIT, MAX_WAIT + 1));
}

void BlinkObject::onFixedStep() {
    time += host::time().fixedDeltaTime;
    if (!isBlink) {
        if (time < wait) return;
        isBlink = true;
        time = 0.0f;
    }
    float y = 1.0f;
    if (time < HALF_BLINK) {
        // At 0.05 s into the blink y is 0.75; at 0.3 s the opening branch gives 0.5.
        y = 1.0f - time / HALF_BLINK;
    } else if (time < 2.0f * HALF_BLINK) {
        y = (time - HALF_BLINK) / HALF_BLINK;
    } else {
        isBlink = false;
        NewWait();
    }
    // x and z are written as 1, so another scale set on the object is lost at its first blink.
    object().setLocalScale({1.0f, y, 1.0f});
}
