#pragma once
// A sprite that fades in at its first point, travels along the others, fades out and destroys itself.
#include <vector>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/render/sprite_renderer.hpp"

class MoveAnimAObject final : public host::Copyable<MoveAnimAObject> {
  public:
    enum Stage : int { FadeIn = 0, Travel = 1, FadeOut = 2, Done = 3 };

    MoveAnimAObject() : Copyable(host::Calls::AfterFrame) {}

    // Local positions to travel, the first being the start.
    void SetPoints(std::vector<host::Vec3> list) { points = std::move(list); }
    // Needs at least two points and a sprite renderer on the object; else does nothing.
    void PlayAnim();
    void DestroySelf();

    bool IsPlaying() const { return isPlay; }
    int CurrentStage() const { return stage; }

  protected:
    void onCreate() override { spriteRender = getComponent<host::SpriteRenderer>(); }
    void onAfterFrame() override;

  private:
    void SetAlpha(float alpha);

    std::vector<host::Vec3> points;
    float speed = 1.0f;
    bool isPlay = false;
    int stage = FadeIn;
    std::size_t curPointIndex = 1;
    float curAlpha = 0.0f;
    host::Handle<host::SpriteRenderer> spriteRender;
};
