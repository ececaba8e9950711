/*
 * Draws textured and flat polygons through SDL: quads are cut on the CPU, corners are mapped to
 * pixels, and each shape then takes one of two routes. Upright rectangles go out at once as SDL
 * rectangle copies or fills, while other shapes are queued as triangles that share one texture
 * until flush() sends them. Draw order survives this mix because the queue is flushed before a
 * rectangle goes out and before the texture, view or clip rectangle changes.
 */
#include "host/render/draw_batch.hpp"

#include <algorithm>

namespace host {
namespace {

enum class Axis { Y, V };

float attribute(float y, float v, Axis axis) {
    return axis == Axis::Y ? y : v;
}

// Keeps the part of a convex polygon where the attribute is at most (keepBelow) or at least the limit.
template <class Vertex>
int clip(const Vertex* in, int count, Vertex* out, Axis axis, float limit, bool keepBelow) {
    // A corner exactly on the limit is inside for both values of keepBelow, so the two halves of a
    // split meet without a gap.
    auto inside = [&](const Vertex& p) {
        const float a = attribute(p.y, p.v, axis);
        return keepBelow ? a <= limit : a >= limit;
    };
    int produced = 0;
    for (int i = 0; i < count; ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % count];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out[produced++] = a;
        if (aIn != bIn) {
            const float da = attribute(a.y, a.v, axis) - limit;
            const float db = attribute(b.y, b.v, axis) - limit;
            // The ends lie on different sides of the limit, so da and db differ. For y going from
            // 2 to 6 with limit 3, da is -1, db is 3 and t is 0.25, which puts the new corner at y
            // 3.
            const float t = da / (da - db);
            out[produced++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                               a.v + (b.v - a.v) * t};
        }
    }
    return produced;
}

}  // namespace

DrawBatch::DrawBatch(SDL_Renderer* renderer, bool software) : renderer_(renderer) {
    if (software) scaled_ = std::make_unique<ScaledCopies>(renderer);
    // Room for 1024 quads in both lists, at 4 corners and 6 indices each.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void DrawBatch::setView(const Affine2& toPixels) {
    flush();
    view_ = toPixels;
}

void DrawBatch::useTexture(SDL_Texture* texture) {
    if (texture != texture_) {
        // flush() draws with texture_ and opaque_, so it has to run before either one changes to
        // the new texture.
        flush();
        texture_ = texture;
        textureWidth_ = textureHeight_ = 0;
        if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &textureWidth_, &textureHeight_);
    }
    // Read at every draw: new pixels may have made the same texture translucent.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture_) SDL_GetTextureBlendMode(texture_, &mode);
    // Without a texture the mode stays BLEND, so opaque_ is false and blendOpaque() leaves the
    // null texture alone.
    opaque_ = mode == SDL_BLENDMODE_NONE;
}

void DrawBatch::blendOpaque(SDL_Texture* texture, bool translucent) {
    if (opaque_) SDL_SetTextureBlendMode(texture, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void DrawBatch::draw(const QuadDraw& quad) {
    useTexture(quad.texture);
    // A quad clipped by two lines has at most 6 corners; the buffers leave room.
    ClipVertex polygon[8];
    for (int i = 0; i < 4; ++i) {
        const QuadCorner& c = quad.corners[i];
        polygon[i] = {c.position.x, c.position.y, c.uv.x, c.uv.y};
    }
    int count = 4;
    ClipVertex filled[8];
    // The default maxV of INFINITY skips the cut. clip() can write two corners for one it reads,
    // so it needs a separate output buffer. An upright quad cut halfway up has four corners again
    // and can still go out as a rectangle.
    if (std::isfinite(quad.maxV)) {
        count = clip(polygon, count, filled, Axis::V, quad.maxV, true);
        for (int i = 0; i < count; ++i) polygon[i] = filled[i];
    }
    if (count < 3) return;
    if (!std::isfinite(quad.waterY)) {
        emit(polygon, count, quad.color);
        return;
    }
    // Both parts are cut from the same polygon; a side with nothing in it comes back with fewer
    // than 3 corners and is dropped.
    ClipVertex part[8];
    int partCount = clip(polygon, count, part, Axis::Y, quad.waterY, false);
    if (partCount >= 3) emit(part, partCount, quad.color);
    partCount = clip(polygon, count, part, Axis::Y, quad.waterY, true);
    if (partCount >= 3) emit(part, partCount, quad.waterColor);
}

// Sizes outside 3 to kMaxPolygon draw nothing, which also keeps the fixed buffer from overflowing.
// Corners must come in order around a convex shape, because emit() fans them out from corner 0.
void DrawBatch::drawConvex(SDL_Texture* texture, std::span<const QuadCorner> corners, Color32 color) {
    if (corners.size() < 3 || corners.size() > kMaxPolygon) return;
    useTexture(texture);
    ClipVertex polygon[kMaxPolygon];
    for (size_t i = 0; i < corners.size(); ++i) {
        polygon[i] = {corners[i].position.x, corners[i].position.y, corners[i].uv.x, corners[i].uv.y};
    }
    emit(polygon, static_cast<int>(corners.size()), color);
}

void DrawBatch::setClipRect(const SDL_Rect* pixels) {
    // Queued triangles belong under the old limit, so they are sent before SDL gets the new one.
    flush();
    SDL_RenderSetClipRect(renderer_, pixels);
}

void DrawBatch::emit(const ClipVertex* polygon, int count, Color32 color) {
    if (color.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    for (int i = 0; i < count; ++i) {
        const Vec2 p = view_.apply({polygon[i].x, polygon[i].y});
        // SDL's texture rows run top down.
        vertices_.push_back({{p.x, p.y}, sdlColor, {polygon[i].u, 1.0f - polygon[i].v}});
    }
    // Tested after the view is applied, since only the corners in pixels tell whether the shape is
    // upright on the target.
    if (count == 4 && copyAsRectangle(&vertices_[base], color)) {
        vertices_.resize(base);
        return;
    }
    // Five corners give the triangles (0,1,2), (0,2,3) and (0,3,4), shifted by base because
    // indices count from the start of vertices_.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

bool DrawBatch::copyAsRectangle(const SDL_Vertex* corners, Color32 color) {
    constexpr float kEpsilon = 1e-3f;
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].position.x);
        maxX = std::max(maxX, corners[i].position.x);
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    // Each corner must sit on a corner of the box, and the texture coordinates must follow the box's edges.
    float uLeft = NAN, uRight = NAN, vTop = NAN, vBottom = NAN;
    // NAN marks an edge that has no value yet: its first corner sets the value and later ones must
    // match. A picture turned by 90 degrees fails here, since u then changes along the left edge,
    // and is drawn as triangles. One turned by 180 degrees passes and becomes two flips.
    auto agree = [&](float& slot, float value) {
        if (std::isnan(slot)) slot = value;
        return std::fabs(slot - value) < kEpsilon;
    };
    int left = 0, top = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& c = corners[i];
        const bool onLeft = std::fabs(c.position.x - minX) < kEpsilon,
                   onTop = std::fabs(c.position.y - minY) < kEpsilon;
        if (!onLeft && std::fabs(c.position.x - maxX) >= kEpsilon) return false;
        if (!onTop && std::fabs(c.position.y - maxY) >= kEpsilon) return false;
        if (!agree(onLeft ? uLeft : uRight, c.tex_coord.x)) return false;
        if (!agree(onTop ? vTop : vBottom, c.tex_coord.y)) return false;
        left += onLeft;
        top += onTop;
    }
    // A box of zero width has all four corners on its left edge, so left is 4 and it is refused.
    if (left != 2 || top != 2) return false;

    // Triangles queued earlier must land below this rectangle. corners points into vertices_,
    // which flush() clears, so it must not be read from here on.
    flush();
    const SDL_FRect target{minX, minY, maxX - minX, maxY - minY};
    if (!texture_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &target);
        ++copies_;
        return true;
    }
    // emit() has already turned v top down, so an upright picture has its smaller v at the top and
    // needs no vertical flip.
    int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
    const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    const float v0 = std::min(vTop, vBottom), v1 = std::max(vTop, vBottom);
    const int x0 = static_cast<int>(std::lround(u0 * textureWidth_)),
              x1 = static_cast<int>(std::lround(u1 * textureWidth_));
    const int y0 = static_cast<int>(std::lround(v0 * textureHeight_)),
              y1 = static_cast<int>(std::lround(v1 * textureHeight_));
    // An area that rounds to no texels, such as u 0.10 to 0.12 of a width of 16 (1.6 and 1.92,
    // both 2), draws nothing. Returning true keeps emit() from queueing triangles for it.
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
    SDL_Texture* from = texture_;
    SDL_FRect at = target;
    // The software renderer draws whole pixels of the target's truncated size: a copy made at that size
    // is drawn one to one.
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    if (scaled_) {
        // An opaque tint that stays is baked into a copy, which then takes the untinted fast path.
        const bool tinted = color.a == 255 && (color.r != 255 || color.g != 255 || color.b != 255);
        SDL_Texture* copy =
            tinted ? scaled_->getTinted(texture_, source, width, height, flip, color) : nullptr;
        // The tint is already in the copy; left as it was, the colour would be applied a second
        // time below.
        if (copy) color = Color32{};
        // A tint not baked in is still applied through the colour modulation below. If this gives
        // null too, the texture itself is drawn, scaled and flipped by SDL.
        if (!copy && (width != source.w || height != source.h || flip != 0))
            copy = scaled_->get(texture_, source, width, height, flip);
        if (copy) {
            flip = 0;
            from = copy;
            source = {0, 0, width, height};
            at.w = static_cast<float>(width);
            at.h = static_cast<float>(height);
        }
    }
    SDL_SetTextureColorMod(from, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(from, color.a);
    const bool translucent = color.a < 255;
    if (translucent) blendOpaque(from, true);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, from, &source, &at);
    } else {
        SDL_RenderCopyExF(renderer_, from, &source, &at, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (translucent) blendOpaque(from, false);
    // Triangles carry their colour in their corners; the texture's own tint must not add to it.
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    ++copies_;
    return true;
}

void DrawBatch::flush() {
    if (!indices_.empty()) {
        // Triangles carry their alpha in their corners: they always blend.
        blendOpaque(texture_, true);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        blendOpaque(texture_, false);
        ++submits_;
    }
    // Indices are positions in vertices_, so both lists must be emptied together.
    vertices_.clear();
    indices_.clear();
}

}  // namespace host
