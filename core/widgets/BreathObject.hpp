#pragma once
// Breathes: after a wait, the alpha of its sprite or UI image sinks from the top to the bottom value and
// rises back over 2 s, then waits again.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/image.hpp"

class BreathObject final : public host::Copyable<BreathObject> {
  public:
    enum class Type : int { Sprite = 0, UIImage = 1 };
    static constexpr float BREATH_TIME = 2.0f;

    Type type = Type::Sprite;
    // Waits are random in [minResetTime, maxResetTime]; else delayTime first and intervalTime after.
    bool isRandom = true;
    float delayTime = 0.0f;
    float intervalTime = 0.0f;
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    float minResetTime = 2.0f;
    float maxResetTime = 5.0f;

    BreathObject() : Copyable(host::Calls::AfterFrame) {}

    bool IsBreathing() const { return breathing; }

  protected:
    void onStart() override;
    void onAfterFrame() override;

  private:
    float NextWait(float fixedWait) const;
    void SetAlpha(float alpha);

    host::Handle<host::SpriteRenderer> sprite;
    host::Handle<host::ui::Image> image;
    bool breathing = false;
    float timer = 0.0f;
    float wait = 0.0f;
};
