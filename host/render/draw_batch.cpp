#include "host/render/draw_batch.hpp"

namespace host {
namespace {

enum class Axis { Y, V };

float attribute(float y, float v, Axis axis) { return axis == Axis::Y ? y : v; }

// Keeps the part of a convex polygon where the attribute is at most (keepBelow) or at least the limit.
template <class Vertex>
int clip(const Vertex* in, int count, Vertex* out, Axis axis, float limit, bool keepBelow) {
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
            const float t = da / (da - db);
            out[produced++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                               a.v + (b.v - a.v) * t};
        }
    }
    return produced;
}

}  // namespace

DrawBatch::DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void DrawBatch::setView(const Affine2& toPixels) {
    flush();
    view_ = toPixels;
}

void DrawBatch::draw(const QuadDraw& quad) {
    if (quad.texture != texture_) {
        flush();
        texture_ = quad.texture;
    }
    // A quad clipped by two lines has at most 6 corners; the buffers leave room.
    ClipVertex polygon[8];
    for (int i = 0; i < 4; ++i) {
        const QuadCorner& c = quad.corners[i];
        polygon[i] = {c.position.x, c.position.y, c.uv.x, c.uv.y};
    }
    int count = 4;
    ClipVertex filled[8];
    if (std::isfinite(quad.maxV)) {
        count = clip(polygon, count, filled, Axis::V, quad.maxV, true);
        for (int i = 0; i < count; ++i) polygon[i] = filled[i];
    }
    if (count < 3) return;
    if (!std::isfinite(quad.waterY)) {
        emit(polygon, count, quad.color);
        return;
    }
    ClipVertex part[8];
    int partCount = clip(polygon, count, part, Axis::Y, quad.waterY, false);
    if (partCount >= 3) emit(part, partCount, quad.color);
    partCount = clip(polygon, count, part, Axis::Y, quad.waterY, true);
    if (partCount >= 3) emit(part, partCount, quad.waterColor);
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
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void DrawBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++submits_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace host
