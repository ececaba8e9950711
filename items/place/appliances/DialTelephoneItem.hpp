#pragma once
// A dial telephone: a tap turns the dial a random way round and lets it spring back; taps wait until the
// dial is at rest again. A dial movement is not saved.
#include <memory>

#include "items/framework/BaseItem.hpp"

class DialTelephoneItem : public BaseItem {
  public:
    // Degrees per second.
    static constexpr float ROTATE_SPEED = 360.0f;
    static constexpr float BACK_SPEED = 270.0f;

    // "Wheel": the dial.
    host::Handle<host::Transform> wheel;
    // The dial's angle: 0 at rest, negative while turned.
    float rotateVal = 0.0f;
    // The angle the dial turns to; negative while a movement runs, 0 at rest.
    float rotateAngle = 0.0f;
    bool isBack = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
