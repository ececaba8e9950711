#pragma once
// A flowerpot that holds one item; a plant in it grows with the watering can.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/garden/GrowPlantItem.hpp"

class FlowerpotItem : public BaseItem {
  public:
    host::Handle<GrowPlantItem> plant;

    // One child at most.
    bool CanAttatchItem() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    bool CanGrowUp();
    void GrowUp();
};
