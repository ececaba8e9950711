/*
 * Exact geometry for rotated boxes: point containment, box overlap and where a segment enters.
 * Points are moved into the box's own frame, where its sides lie along the axes, while overlap
 * compares shadows on the edge normals. The tests share a small slack, so shapes that just touch
 * count as meeting despite rounding.
 */
#include "host/physics/oriented_box.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace host {
namespace {

// Slack for float round-off in the edge tests, far below anything a player could see.
constexpr float kEdgeSlack = 1e-5f;

// b2MulT applies the transposed rotation, which for a rotation is its inverse.
b2Vec2 toLocal(const OrientedBox& box, b2Vec2 point) {
    return b2MulT(box.rotation, point - box.centre);
}

// Half the length of the box's shadow on a unit axis.
float projectedRadius(const OrientedBox& box, b2Vec2 axis) {
    return box.halfExtents.x * std::fabs(b2Dot(box.rotation.GetXAxis(), axis)) +
           box.halfExtents.y * std::fabs(b2Dot(box.rotation.GetYAxis(), axis));
}

bool separatedOn(const OrientedBox& a, const OrientedBox& b, b2Vec2 axis) {
    float distance = std::fabs(b2Dot(b.centre - a.centre, axis));
    // Two unit boxes side by side with centres 1 apart are not separated, as 1 is not above 0.5 +
    // 0.5 plus the slack.
    return distance > projectedRadius(a, axis) + projectedRadius(b, axis) + kEdgeSlack;
}

}  // namespace

b2AABB OrientedBox::bounds() const {
    // Half extents (2, 1) turned by 90 degrees reach 1 along x and 2 along y.
    b2Vec2 reach(projectedRadius(*this, b2Vec2(1.0f, 0.0f)), projectedRadius(*this, b2Vec2(0.0f, 1.0f)));
    b2AABB result;
    result.lowerBound = centre - reach;
    result.upperBound = centre + reach;
    return result;
}

bool OrientedBox::contains(b2Vec2 point) const {
    b2Vec2 local = toLocal(*this, point);
    return std::fabs(local.x) <= halfExtents.x + kEdgeSlack &&
           std::fabs(local.y) <= halfExtents.y + kEdgeSlack;
}

bool overlaps(const OrientedBox& a, const OrientedBox& b) {
    const b2Vec2 axes[4] = {a.rotation.GetXAxis(), a.rotation.GetYAxis(), b.rotation.GetXAxis(),
                            b.rotation.GetYAxis()};
    // One separating axis proves a gap; for two rectangles these four normals are enough to find
    // one if it exists.
    return std::none_of(std::begin(axes), std::end(axes),
                        [&](b2Vec2 axis) { return separatedOn(a, b, axis); });
}

std::optional<float> segmentEntry(const OrientedBox& box, b2Vec2 start, b2Vec2 end) {
    if (box.contains(start)) {
        return 0.0f;
    }
    // Slab test in the box's own frame.
    b2Vec2 origin = toLocal(box, start);
    b2Vec2 delta = b2MulT(box.rotation, end - start);
    // Starting with 0 to 1 limits the result to the segment, so boxes behind the start or beyond
    // the end are missed.
    float enter = 0.0f;
    float leave = 1.0f;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {delta.x, delta.y};
    const float h[2] = {box.halfExtents.x + kEdgeSlack, box.halfExtents.y + kEdgeSlack};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of sides, the division below would be by almost zero. The segment
        // then misses if it lies outside them; otherwise this axis sets no limit.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (std::fabs(o[axis]) > h[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // With h = 1, o = -3 and d = 4, t1 is 0.5 and t2 is 1. A negative d swaps which one is the
        // entry, hence the min and max.
        float t1 = (-h[axis] - o[axis]) / d[axis];
        float t2 = (h[axis] - o[axis]) / d[axis];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

}  // namespace host
