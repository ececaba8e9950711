#pragma once
// A cabin that rides on a car or a cable car: shut while its vehicle moves (what is inside, or put in then,
// cannot be touched), open when it stands.
#include "items/framework/BaseItem.hpp"

class VehicleCabinItem : public BaseItem {
  public:
    enum class State : int { Open = 0, Close = 1 };

    State state = State::Open;

    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;

    // The state; platform and children's colliders on exactly while not shut.
    void SetState(int val);
};
