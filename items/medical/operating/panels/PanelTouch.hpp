#pragma once
// How the panels of the operating-room screen read the finger: a point cast at its world point against one
// layer, taking the front-most hit inside one tree (the panel, or the screen's model for its buttons).
#include <vector>

#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/physics/physics_hit.hpp"

namespace Operation {

// The object of the front-most collider on that layer at the point that lies in `within`'s tree, or null
// (also in a world without physics). `hits` is the caller's scratch list, so a touch allocates nothing once
// it has grown.
host::Object* HitIn(const host::Object& within, host::Vec2 point, int layer,
                    std::vector<host::PhysicsHit>& hits);

// A world move of the finger seen along the local axes of `space` (the parent of what follows the finger),
// so a mirrored, turned or scaled screen still moves its pieces with the finger.
host::Vec2 LocalMove(const host::Object* space, host::Vec2 from, host::Vec2 to);

}  // namespace Operation
