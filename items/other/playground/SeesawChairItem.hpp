#pragma once
// A seesaw's chair: weighs what sits on it, so the seesaw can tip towards the heavier side.
#include "items/framework/BaseItem.hpp"

class SeesawChairItem : public BaseItem {
  public:
    // The summed weight of the items attached directly to the chair.
    float weight = 0.0f;

    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
};
