#pragma once
// The places where the stitching and cotton-ball games lay their wounds: one rectangle of local points per
// place; a wound gets a random point of its place and a random turn.
#include <span>

#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/random.hpp"

namespace Operation {

struct WoundSlot {
    float minX, maxX, minY, maxY;
};

// A random point of that place (x drawn first, then y, both ends included); (0, 0) for a place not listed.
host::Vec2 RandomPointIn(std::span<const WoundSlot> slots, int index, host::Random& random);
// The wound at that local point, turned by a random angle in [-45, 45] degrees.
void PlaceWound(host::Transform& wound, host::Vec2 at, host::Random& random);

}  // namespace Operation
