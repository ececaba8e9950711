#pragma once
// A simple camera: a tap on its lens prints its first createIds entry (a stock photo) at the lens.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class CameraItem : public BaseItem {
  public:
    // The model's child "Camera", on layer 15: the lens that is tapped.
    host::Handle<host::Transform> cameraTrans;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Beside the lens, or at the limit, nothing happens.
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
