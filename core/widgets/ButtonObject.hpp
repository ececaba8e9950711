#pragma once
// Press feedback of a button: grows to its pressed scale and shrinks back to rest, each in 1/6 s.
#include "host/core/component.hpp"

class ButtonObject final : public host::Copyable<ButtonObject> {
  public:
    enum class Anim : int { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    // Parts of a full press per second.
    static constexpr float SPEED = 6.0f;

    float zoomInScaleX = 1.0f;
    float zoomInScaleY = 1.0f;
    float zoomOutScaleX = 1.0f;
    float zoomOutScaleY = 1.0f;

    ButtonObject() : Copyable(host::Calls::AfterFrame) {}

    // The pressed (zoom-in) and rest (zoom-out) scales.
    void InitParams(float inScaleX, float inScaleY, float outScaleX, float outScaleY);
    // Refused once fully pressed.
    void ZoomIn();
    // Refused once fully at rest.
    void ZoomOut();

    Anim anim = Anim::Static;
    float curScaleX = 1.0f;
    float curScaleY = 1.0f;
    // 0 at rest, 1 pressed; not held inside that range.
    float timer = 0.0f;

  protected:
    void onAfterFrame() override;

  private:
    void Follow();
};
