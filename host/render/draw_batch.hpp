#pragma once
// The one drawing primitive: textured quads, clipped and tinted on the CPU, sent to SDL in batches.
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "host/core/math.hpp"
#include "host/render/color.hpp"
#include "host/render/scaled_copies.hpp"

namespace host {

// A corner of a quad: position (world units, or pixels under an identity view) and texture coordinates
// with v growing upwards (0 at the texture's bottom row).
struct QuadCorner {
    Vec2 position;
    Vec2 uv;
};

struct QuadDraw {
    // Null draws flat colour (lines, panels).
    SDL_Texture* texture = nullptr;
    // In order around the quad (either winding).
    std::array<QuadCorner, 4> corners{};
    Color32 color;
    // Only the part with texture v at most this is drawn (the fill shaders).
    float maxV = INFINITY;
    // The part below this y (before the view) is drawn in waterColor instead of color (the water shaders).
    float waterY = -INFINITY;
    Color32 waterColor;
};

class DrawBatch {
  public:
    // `software`: the renderer is SDL's software one, which gets a cache of pictures at their drawn size.
    explicit DrawBatch(SDL_Renderer* renderer, bool software = false);

    // Maps quad positions to target pixels; flushes what was queued under the old view.
    void setView(const Affine2& toPixels);
    const Affine2& view() const { return view_; }
    void draw(const QuadDraw& quad);
    // A convex polygon of up to kMaxPolygon corners (a radial fill's slice), drawn as a fan; no clipping.
    static constexpr int kMaxPolygon = 16;
    void drawConvex(SDL_Texture* texture, std::span<const QuadCorner> corners, Color32 color);
    // Limits drawing to a rectangle of target pixels (top-left origin); null lifts the limit.
    void setClipRect(const SDL_Rect* pixels);
    // Sends the queued triangles; call before changing the target, viewport or clip.
    void flush();
    // SDL geometry calls and rectangle copies made so far (benchmarks and tests read them).
    int submits() const { return submits_; }
    int rectangleCopies() const { return copies_; }

  private:
    struct ClipVertex {
        float x, y, u, v;
    };
    void useTexture(SDL_Texture* texture);
    // Blending on for an opaque texture while `translucent` (undone by passing false).
    void blendOpaque(SDL_Texture* texture, bool translucent);
    void emit(const ClipVertex* polygon, int count, Color32 color);
    // An upright rectangle goes out as a rectangle copy: the software renderer blits those several
    // times faster than it fills triangles. False when the corners are not such a rectangle.
    bool copyAsRectangle(const SDL_Vertex* corners, Color32 color);

    SDL_Renderer* renderer_;
    // Software renderer only (see ScaledCopies).
    std::unique_ptr<ScaledCopies> scaled_;
    SDL_Texture* texture_ = nullptr;
    // The texture has no translucent pixel: SDL copies it without blending unless a tint needs it.
    bool opaque_ = false;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    Affine2 view_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int submits_ = 0;
    int copies_ = 0;
};

}  // namespace host
