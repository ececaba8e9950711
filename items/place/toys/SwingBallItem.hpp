#pragma once
// Two hanging balls: a tap swings them out in turn (right, left, right ...), each swing smaller and quicker,
// until they rest again. Nothing is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class SwingBallItem : public BaseItem {
  public:
    // Resting angle and widest angle, in degrees; scriptParams "min,max" sets them.
    float MIN_ANGLE = 8.0f;
    float MAX_ANGLE = 20.0f;
    float SHAKE_ANGLE = 12.0f;
    static constexpr float SPEED = 4.0f;
    bool isShake = false;
    // Phase of the current swing, 0 to pi.
    float curVal = 0.0f;
    float curSinVal = 0.0f;
    int nextIndex = 0;
    float shakeAngle = 0.0f;
    int shakeStage = 0;
    host::Handle<host::Transform> leftBall;
    host::Handle<host::Transform> rightBall;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
