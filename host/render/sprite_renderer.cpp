/*
 * Works out the rectangle a sprite renderer covers, in local units and as a world box, with the
 * sprite taking precedence over a bare main texture.
 */
#include "host/render/sprite_renderer.hpp"

#include <algorithm>

#include "host/core/object.hpp"

namespace host {

// Leaves min and max untouched when it returns false, so callers must test the result first.
bool SpriteRenderer::localRect(Vec2& min, Vec2& max) const {
    if (sprite_) {
        min = sprite_->localMin();
        max = sprite_->localMax();
        return true;
    }
    if (material_.mainTexture()) {
        min = {-0.5f, -0.5f};
        max = {0.5f, 0.5f};
        return true;
    }
    return false;
}

bool SpriteRenderer::visible() const {
    return (sprite_ || material_.mainTexture()) && activeAndEnabled() && !destroying();
}

Bounds SpriteRenderer::bounds() const {
    const Vec3 position = object().position();
    Vec2 min, max;
    if (!localRect(min, max)) return {position, {}};
    const Affine2& world = object().worldMatrix();
    // Under rotation a different corner can be the outermost, so all four are transformed: a 2 x 2
    // square turned by 45 degrees gets a box about 2.83 wide.
    const Vec2 corners[4] = {world.apply(min), world.apply({max.x, min.y}), world.apply(max),
                             world.apply({min.x, max.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, position.z}, {hi.x - lo.x, hi.y - lo.y, 0.0f}};
}

}  // namespace host
