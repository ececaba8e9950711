#pragma once
// A toy on wheels: while it is dragged its "LeftTyre" and "RightTyre" turn half a turn a second.
#include "items/framework/BaseItem.hpp"

class HadWheelItem : public BaseItem {
  public:
    host::Handle<host::Transform> leftTyre;
    host::Handle<host::Transform> rightTyre;
    // Degrees.
    float angle = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
};
