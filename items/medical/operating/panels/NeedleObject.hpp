#pragma once
// One splinter of game 7, stuck in its wound: held, it follows the finger only along the wound's own
// upward axis, and the swelling under it ("Point") stretches with the pull. Pulled 0.2 out it pops: the
// swelling shrinks back in 0.125 s, both fade out over 1 s, and the panel sparkles at the wound. Let go
// earlier, it slides back in at 2 units a second.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"

namespace Operation {

class Game7Component;

class NeedleObject final : public host::Component {
  public:
    NeedleObject() : Component(host::Calls::Frame) {}

    static constexpr float SLIDE_BACK_SPEED = 2.0f;
    static constexpr float SWELL_SHRINK_SPEED = 8.0f;
    // The swelling's height at rest is 1; fully pulled, 1 + this.
    static constexpr float SWELL_GROWTH = 2.0f;

    host::Handle<Game7Component> component;
    host::Handle<host::SpriteRenderer> sprite;
    host::Handle<host::Transform> point;
    host::Handle<host::SpriteRenderer> pointSprite;
    // Local y now, at rest and fully out.
    float curY = 0.0f;
    float startY = 0.0f;
    float targetY = 0.0f;
    // How far a splinter must be pulled.
    float totalY = 0.2f;
    float percent = 0.0f;
    bool isTouch = false;
    bool isDestory = false;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    // 0 the swelling shrinking, 1 fading.
    int animStage = 0;

    void IsTouch(bool val) { isTouch = val; }
    // The finger's world move while held; only the pull along the wound stays.
    void AddProgress(float valX, float valY);
    // Once only; the splinter can no longer be held.
    void PlayDestoryAnim();

  protected:
    void onCreate() override;
    void onFrame() override;

  private:
    void SetY(float val);
    void SetSwell(float scaleY);
    void PlayAnim(float dt);
};

}  // namespace Operation
