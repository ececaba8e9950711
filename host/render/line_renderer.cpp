/*
 * Keeps a line's two end points and returns them in world units, applying the owning object's
 * transform when they are stored as local points.
 */
#include "host/render/line_renderer.hpp"

#include "host/core/object.hpp"

namespace host {

void LineRenderer::setPosition(int index, Vec3 point) {
    if (index >= 0 && index < kPointCount) points_[index] = point;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < kPointCount ? points_[index] : Vec3{};
}

std::array<Vec3, 2> LineRenderer::worldPoints() const {
    // Switching the space converts nothing; the stored points are only read differently.
    if (worldSpace_) return points_;
    return {object().transformPoint(points_[0]), object().transformPoint(points_[1])};
}

}  // namespace host
