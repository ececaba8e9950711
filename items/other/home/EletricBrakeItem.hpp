#pragma once
// The place's circuit breaker: switched off, it takes the power of every plain lamp of the place; switched
// on, it gives it back.
#include "items/framework/BaseItem.hpp"

class EletricBrakeItem : public BaseItem {
  public:
    // Open: power on; Close: power off.
    enum class State : int { Open = 0, Close = 1 };

    State state = State::Open;

    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val);
};
