#pragma once
// The box cast of a hand tool that works at a distance: a box of fixed size at a fixed offset from the
// tool's position (the offset does not turn with the tool's facing), against one layer, every hit, ordered
// front-most first by the hit object's world z, keeping the cast's order for equal z.
#include <vector>

#include "host/core/math.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_hit.hpp"

class ToolBoxCast {
  public:
    host::Vec2 offset;
    host::Vec2 size;
    int layer = 0;

    // The hits of the box about position + offset into out (cleared first; reuse it to allocate nothing).
    // None in a world without physics.
    void Cast(host::World& world, host::Vec2 position, std::vector<host::PhysicsHit>& out) const;
};
