#pragma once
// A fan whose blades ("Fan") spin up to full speed on a tap and slow down to rest on the next.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class FanItem : public BaseItem {
  public:
    // Degrees per second, and per second per second.
    static constexpr float MAX_SPEED = 360.0f;
    static constexpr float ACCELERATION = 180.0f;
    enum class State : int { Static = 0, Rotate = 1 };

    State state = State::Static;
    float angle = 0.0f;
    float speed = 0.0f;
    host::Handle<host::Transform> fan;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val);
};
