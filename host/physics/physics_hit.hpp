#pragma once
// One result of a physics query.
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"

namespace host {

class BoxCollider;

struct PhysicsHit {
    Handle<BoxCollider> collider;
    // The collider's object and that object's parent (an item's "Model" and the item).
    Handle<Object> object;
    Handle<Object> parent;
    // Where the query met the collider: the query point for point and box queries, the entry point
    // (the start when the collider contains it) for rays.
    Vec2 point;
    // Along the ray, in world units; 0 for point and box queries.
    float distance = 0.0f;
};

// Every layer at once.
inline constexpr int kAllLayers = -1;

}  // namespace host
