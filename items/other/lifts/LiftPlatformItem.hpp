#pragma once
// A scissor platform: each tap takes it a step down (and, after the lowest, back up through the middle),
// its four poles swinging as it goes. Its position is kept as its state ("33").
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class LiftPlatformItem : public BaseItem {
  public:
    // Point4 is the middle position on the way back up.
    enum class State : int { Point1 = 0, Point2 = 1, Point3 = 2, Point4 = 3 };

    State state = State::Point1;
    float point1Angle = 64.0f;
    float point2Angle = 72.0f;
    float point3Angle = 80.0f;
    float point1Y = 0.0f;
    float point2Y = -0.15f;
    float point3Y = -0.3f;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    float curAngleVal = 0.0f;
    float targetAngleVal = 0.0f;
    float curY = 0.0f;
    float targetY = 0.0f;
    host::Handle<host::Transform> pole1;
    host::Handle<host::Transform> pole2;
    host::Handle<host::Transform> pole3;
    host::Handle<host::Transform> pole4;
    host::Handle<host::Transform> frontTrans;
    host::Handle<host::Transform> platformTrans;
    float originalBackY = 0.0f;
    float originalFrontY = 0.0f;
    float originalPlatformY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Puts the platform at its saved position once the place is built.
    void ResetState() override;
    void AfterFrameStep() override;
    // Ignored while a step runs.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    // Nothing when unchanged.
    void SetState(int val);
    void SetPlatformY(float val);
    void SetPoleAngle(float angle);

  private:
    // The state takes the target at the start of the step.
    void StartStep(State to, float fromAngle, float toAngle, float fromY, float toY);
};
