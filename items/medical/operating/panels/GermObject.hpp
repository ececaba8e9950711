#pragma once
// One germ of game 1: tapped, it rises by one unit in 0.5 s, then spins and fades out over 2 s and goes,
// leaving the sparkle on its box (when its panel and box are still there).
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"

namespace Operation {

class Game1Component;

class GermObject final : public host::Component {
  public:
    GermObject() : Component(host::Calls::Frame) {}

    host::Handle<Game1Component> clr;
    host::Handle<host::Transform> box;
    bool isPlayAnim = false;
    // 0 rising, 1 spinning and fading.
    int stage = 0;
    float timer = 0.0f;
    float originalY = 0.0f;
    float targetY = 0.0f;
    float curAngle = 0.0f;
    float curAlpha = 1.0f;
    host::Handle<host::SpriteRenderer> sprite;

    // Once only; the germ can no longer be hit.
    void PlayDestoryAnim();

  protected:
    void onFrame() override;
};

}  // namespace Operation
