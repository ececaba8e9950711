#pragma once
// A car-wash hand tool that swings +-15 degrees, once a second, while it is dragged.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CarToolItem : public BaseItem {
  public:
    host::Handle<host::Transform> tool;
    // From -1 to 1 and back: the swing's phase.
    float counter = 0.0f;
    bool isAdd = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
};
