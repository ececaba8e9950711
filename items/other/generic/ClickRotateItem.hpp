#pragma once
// A tap sets the back mask's "Wheel" spinning; taps add speed up to a cap, and it slows down to rest.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class ClickRotateItem : public BaseItem {
  public:
    // Degrees per second; per tap; lost per second.
    static constexpr float MAX_SPEED = 360.0f;
    static constexpr float ADD_SPEED = 30.0f;
    static constexpr float MINUS_SPEED = 15.0f;

    host::Handle<host::Transform> wheel;
    float rotateVal = 0.0f;
    float rotateSpeed = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
