#include "core/widgets/RotateObject.hpp"

#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"

void RotateObject::onAfterFrame() {
    const float turn = host::time().deltaTime * speed;
    // Folded so the angle keeps its precision over a long run.
    angle = host::normaliseDegrees(isLeft ? angle - turn : angle + turn);
    object().setRotation(angle);
}
