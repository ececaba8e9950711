#pragma once
// A single-arm platform: a tap swings the arm between two angles, the platform and its front cover hanging
// level from the arm's tip. Its position is kept as its state ("33").
#include <memory>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class LiftPlatformBItem : public BaseItem {
  public:
    enum class State : int { Point1 = 0, Point2 = 1 };

    State state = State::Point1;
    float point1Angle = -60.0f;
    float point2Angle = -70.0f;
    host::Handle<host::Transform> pole;
    // The arm's tip.
    host::Handle<host::Transform> polePoint;
    host::Handle<host::Transform> frontSprite;
    host::Handle<host::Transform> platformTrans;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    float curAngleVal = 0.0f;
    float targetAngleVal = 0.0f;
    // Offsets from the tip, taken as built.
    host::Vec2 frontDif;
    host::Vec2 platformDif;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Puts the arm at its saved angle once the place is built.
    void ResetState() override;
    void AfterFrameStep() override;
    // Ignored while the arm swings.
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    // Nothing when unchanged.
    void SetState(int val);
    void SetPoleAngle(float val);
};
