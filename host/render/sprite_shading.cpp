/*
 * Turns sprite and line renderers into coloured quads in world space and hands them to the batch,
 * leaving out those whose box misses the view. Sprite corners run lower left, lower right, upper
 * right, upper left in local space, and the texture coordinates and the blur's axes depend on that
 * order. The shader features are settled here: grey swaps the texture, lit changes the colour,
 * fill and water set limits on the quad, and blur draws it five times.
 */
#include "host/render/sprite_shading.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/object.hpp"
#include "host/render/draw_batch.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"

namespace host {
namespace {

// Compares bounding boxes, so a rotated quad near a corner of the view can pass although none of
// it shows; the error is on the side of drawing. A box that just touches the view counts as
// inside.
bool outside(const QuadDraw& quad, const ViewArea& view) {
    float loX = quad.corners[0].position.x, hiX = loX, loY = quad.corners[0].position.y, hiY = loY;
    for (const QuadCorner& c : quad.corners) {
        loX = std::min(loX, c.position.x);
        hiX = std::max(hiX, c.position.x);
        loY = std::min(loY, c.position.y);
        hiY = std::max(hiY, c.position.y);
    }
    return hiX < view.min.x || loX > view.max.x || hiY < view.min.y || loY > view.max.y;
}

// The blur: the running average of five copies, shifted left, right, down and up by the offset.
void drawBlurred(QuadDraw quad, DrawBatch& batch, Vec2 shiftX, Vec2 shiftY) {
    const QuadDraw base = quad;
    const Vec2 shifts[5] = {{0, 0}, shiftX * -1.0f, shiftX, shiftY * -1.0f, shiftY};
    for (int i = 0; i < 5; ++i) {
        // Starts from the unshifted quad each time; otherwise the shifts and the fading would add
        // up.
        quad = base;
        for (QuadCorner& c : quad.corners) c.position = c.position + shifts[i];
        // Blending copy i at 1/(i + 1) over the earlier ones gives all of them an equal share. An
        // opaque quad uses the alphas 255, 128, 85, 64 and 51, so each copy ends with about a
        // fifth.
        quad.color.a = static_cast<std::uint8_t>(std::lround(base.color.a / static_cast<float>(i + 1)));
        quad.waterColor.a = quad.color.a;
        batch.draw(quad);
    }
}

}  // namespace

// Uses only the transform and the local rectangle, so the scene renderer can drop a sprite before
// sorting without asking for a texture. A renderer with nothing to show counts as outside.
bool spriteOutside(const SpriteRenderer& renderer, const ViewArea& view) {
    Vec2 lo, hi;
    if (!renderer.localRect(lo, hi)) return true;
    const Affine2& world = renderer.object().worldMatrix();
    QuadDraw quad;
    quad.corners = {QuadCorner{world.apply(lo), {}}, QuadCorner{world.apply({hi.x, lo.y}), {}},
                    QuadCorner{world.apply(hi), {}}, QuadCorner{world.apply({lo.x, hi.y}), {}}};
    return outside(quad, view);
}

void drawSpriteRenderer(const SpriteRenderer& renderer, DrawBatch& batch, RenderDevice& device,
                        const ViewArea& view) {
    Vec2 lo, hi;
    if (!renderer.localRect(lo, hi)) return;
    const Material& material = renderer.material();
    const Sprite* sprite = renderer.sprite().get();
    // The material's main texture replaces the sprite's own. Without one, localRect can only have
    // succeeded because there is a sprite, so the pointer is not null here.
    Texture* texture = material.mainTexture() ? material.mainTexture().get() : sprite->texture().get();
    if (!texture) return;
    const Shader& shader = material.shader();
    if (shader.has(ShaderFeature::Grey)) texture = &texture->greyVersion();

    // Texture coordinates of the sprite's rectangle (a bare main texture shows whole).
    Vec2 uvLo{0.0f, 0.0f}, uvHi{1.0f, 1.0f};
    if (sprite) {
        const PixelRect& r = sprite->rect();
        // Divides by the size of the sprite's own texture even when a main texture stands in for
        // it, so the same fraction of the replacement is shown: x 32 with width 32 in a texture
        // 128 wide gives 0.25 to 0.5.
        const float w = static_cast<float>(sprite->texture()->width());
        const float h = static_cast<float>(sprite->texture()->height());
        uvLo = {r.x / w, r.y / h};
        uvHi = {r.xMax() / w, r.yMax() / h};
    }
    // Swapping the coordinates mirrors the picture while the corners, and so the area covered,
    // stay where they are.
    if (renderer.flipX()) std::swap(uvLo.x, uvHi.x);
    if (renderer.flipY()) std::swap(uvLo.y, uvHi.y);

    const Affine2& world = renderer.object().worldMatrix();
    QuadDraw quad;
    quad.corners = {
        QuadCorner{world.apply(lo), uvLo}, QuadCorner{world.apply({hi.x, lo.y}), {uvHi.x, uvLo.y}},
        QuadCorner{world.apply(hi), uvHi}, QuadCorner{world.apply({lo.x, hi.y}), {uvLo.x, uvHi.y}}};
    // Tested before the device texture is requested, so a sprite outside the view does not ask for
    // one.
    if (outside(quad, view)) return;
    quad.texture = texture->deviceTexture(device);
    if (!quad.texture) return;

    Color color = renderer.color();
    if (shader.has(ShaderFeature::Lit)) color = color * globalColor(shaderprop::kSceneLightColor);
    quad.color = color.toColor32();
    if (shader.has(ShaderFeature::Fill)) {
        // Rows of the texture from the sprite's bottom up to the level are shown.
        const float startY = material.getFloat(shaderprop::kStartY, 0.0f);
        const float totalY = material.getFloat(shaderprop::kTotalY, 1.0f);
        const float fill = std::clamp(material.getFloat(shaderprop::kFill, 1.0f), 0.0f, 1.0f);
        // The level is a texture coordinate, not a fraction of the sprite: start 0.25, total 0.5
        // and fill 0.5 show the rows up to 0.5.
        quad.maxV = startY + fill * totalY;
        if (renderer.flipY()) quad.maxV = INFINITY;
    }
    if (shader.has(ShaderFeature::Water)) {
        quad.waterY = material.getFloat(shaderprop::kWaterHeight, 0.0f);
        // Built on the colour after lighting, so the part under water follows the scene light too.
        quad.waterColor = (color * globalColor(shaderprop::kWaterColor, kDefaultWaterColor)).toColor32();
    }
    const float offset =
        shader.has(ShaderFeature::Blur) ? material.getFloat(shaderprop::kOffset, 0.0f) : 0.0f;
    if (offset > 0.0f) {
        // The offset is a fraction of the texture; as a shift it follows the quad's own axes.
        const float du = offset / std::max(uvHi.x - uvLo.x, 1e-6f),
                    dv = offset / std::max(uvHi.y - uvLo.y, 1e-6f);
        const Vec2 axisX = quad.corners[1].position - quad.corners[0].position;
        const Vec2 axisY = quad.corners[3].position - quad.corners[0].position;
        drawBlurred(quad, batch, axisX * std::fabs(du), axisY * std::fabs(dv));
        return;
    }
    batch.draw(quad);
}

// Makes a quad around the segment, with a separate width at each end so that the line can taper,
// and draws it in plain colour with no texture assigned.
void drawLineRenderer(const LineRenderer& line, DrawBatch& batch, const ViewArea& view) {
    const auto points = line.worldPoints();
    const Vec2 a = points[0].xy(), b = points[1].xy();
    const Vec2 along = b - a;
    const float length = along.length();
    // Without a length there is no direction, and the normal below would divide by zero.
    if (length <= 0.0f) return;
    // The direction turned by 90 degrees at length 1: from (0, 0) to (3, 4) the length is 5 and
    // the normal (-0.8, 0.6). A width of 0.2 then moves the corners by 0.1 to either side, which
    // is (-0.08, 0.06) and its opposite.
    const Vec2 normal{-along.y / length, along.x / length};
    const Vec2 na = normal * (line.startWidth() * 0.5f), nb = normal * (line.endWidth() * 0.5f);
    QuadDraw quad;
    quad.corners = {QuadCorner{a - na, {}}, QuadCorner{b - nb, {}}, QuadCorner{b + nb, {}},
                    QuadCorner{a + na, {}}};
    if (outside(quad, view)) return;
    quad.color = line.color().toColor32();
    batch.draw(quad);
}

}  // namespace host
