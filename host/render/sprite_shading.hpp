#pragma once
// Turns a sprite renderer and its material into the quads that stand for its shader on the SDL renderer.
#include "host/core/math.hpp"

namespace host {

class DrawBatch;
class RenderDevice;
class SpriteRenderer;
class LineRenderer;

// A world-space rectangle (what a camera sees); quads wholly outside it are skipped.
struct ViewArea {
    Vec2 min, max;
};

// Whether the sprite's rectangle lies wholly outside the view (or it has none): it draws nothing.
bool spriteOutside(const SpriteRenderer& renderer, const ViewArea& view);
void drawSpriteRenderer(const SpriteRenderer& renderer, DrawBatch& batch, RenderDevice& device,
                        const ViewArea& view);
void drawLineRenderer(const LineRenderer& line, DrawBatch& batch, const ViewArea& view);

}  // namespace host
