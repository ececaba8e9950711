#pragma once
// A tap slides the model between where it was built and its child "EndPoint", in 1 s.
#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class QuicklyTouchChangePosItem : public BaseItem {
  public:
    enum class State : int { OriginalPoint = 0, EndPoint = 1 };

    State state = State::OriginalPoint;
    host::Vec2 originalPoint;
    host::Vec2 endPoint;
    bool isPlayAnim = false;
    float animTimer = 0.0f;
    host::Vec2 startPos;
    host::Vec2 endPos;
    host::Vec2 tempPos;

    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Puts the model at once at the point of that state; the current state changes nothing.
    void SetState(int val);

  private:
    void PutModelAt(host::Vec2 at);
};
