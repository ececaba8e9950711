#pragma once
// A box in world space with its own rotation: the shape of every collider, with exact tests of its own
// (Box2D's polygon overlap test counts a skin of two centimetres as touching, which would start trigger
// contacts between boxes that are visibly apart).
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <optional>

namespace host {

struct OrientedBox {
    b2Vec2 centre{0.0f, 0.0f};
    b2Rot rotation{0.0f};
    // Half the width and height; zero extents make a segment or a point, which still hits and overlaps.
    b2Vec2 halfExtents{0.0f, 0.0f};

    // The axis-aligned box around it, for the broad phase.
    b2AABB bounds() const;
    // Whether the point lies inside or on the edge.
    bool contains(b2Vec2 point) const;
};

// Whether two boxes share at least one point (separating axis test on the four edge normals).
bool overlaps(const OrientedBox& a, const OrientedBox& b);

// The fraction of the segment from `start` to `end` at which it first meets the box: 0 when the box
// contains the start, nothing when the segment misses it.
std::optional<float> segmentEntry(const OrientedBox& box, b2Vec2 start, b2Vec2 end);

}  // namespace host
