/*
 * Draws a point inside a listed rectangle and, as a separate step, lays a wound at a given point
 * with a random tilt.
 */
#include "items/medical/operating/panels/WoundSlots.hpp"

namespace Operation {

host::Vec2 RandomPointIn(std::span<const WoundSlot> slots, int index, host::Random& random) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return {};
    const WoundSlot& slot = slots[static_cast<std::size_t>(index)];
    const float x = random.range(slot.minX, slot.maxX);
    const float y = random.range(slot.minY, slot.maxY);
    return {x, y};
}

void PlaceWound(host::Transform& wound, host::Vec2 at, host::Random& random) {
    // Only x and y change; the wound keeps its z and so its depth.
    wound.setLocalPosition({at.x, at.y, wound.localPosition().z});
    wound.setLocalRotation(random.range(-45.0f, 45.0f));
}

}  // namespace Operation
