#pragma once
// A tap sets the model's "Swing" part swinging: one full wave, then half-waves each 0.8 of the one
// before and a little faster, until the amplitude is 0.8 degrees or less.
#include "items/framework/BaseItem.hpp"

class ClickSwingItem : public BaseItem {
  public:
    // Degrees; the row's scriptParams when it is a number.
    float SHAKE_ANGLE = 24.0f;
    bool isShake = false;
    // The swing phase, radians.
    float curVal = 0.0f;
    float curSinVal = 0.0f;
    int nextIndex = 0;
    // The current amplitude, degrees.
    float shakeAngle = 0.0f;
    // 0 the first full wave, 1 the decaying half-waves.
    int shakeStage = 0;
    host::Handle<host::Transform> swing;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
