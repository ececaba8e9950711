#pragma once
// A liquid sprite drawn with the fill shader: it knows its vertical extent in its texture and shows a level.
#include "host/render/sprite_renderer.hpp"

class LiquidFill {
  public:
    LiquidFill() = delete;

    // "Sprites/FillLit" on the renderer, "_StartY" and "_TotalY" from its sprite's rectangle as fractions of
    // the texture height (0 and 1 without a sprite), then the level. Nothing for a missing renderer.
    static void Init(host::SpriteRenderer* renderer, float fill);
    // "_Fill", clamped to 0 .. 1.
    static void SetFill(host::SpriteRenderer* renderer, float fill);
};
