/*
 * Advances a cycle timer scaled by speed and writes the swing as an absolute rotation each frame,
 * replacing whatever rotation the object had.
 */
#include "core/widgets/ShakeObject.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"

// Straight pieces that join at 0.2, -0.2, 0.2 and -0.2 and return to 0 at 1.6; with angle 30 the
// peaks are 6 degrees.
float ShakeObject::Swing(float time) {
    if (time < 0.2f) return time;
    if (time < 0.6f) return 0.4f - time;
    if (time < 1.0f) return time - 0.8f;
    if (time < 1.4f) return 1.2f - time;
    return time - CYCLE;
}

void ShakeObject::onAfterFrame() {
    t += host::time().deltaTime * speed;
    if (t >= CYCLE) {
        t = 0.0f;
        object().setRotation(0.0f);
        return;
    }
    object().setRotation(angle * Swing(t));
}
