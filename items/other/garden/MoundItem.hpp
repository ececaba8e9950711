#pragma once
// An earth mound that holds a plant put into it from above; a watering can or a sprinkler grows the plant.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/garden/GrowPlantItem.hpp"

class MoundItem : public BaseItem {
  public:
    host::Handle<GrowPlantItem> plantItem;

    // Only from above, then the mound's place types.
    bool CanPlaceItem(BaseItem* item) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    bool CanGrowUp();
    // True when the plant grew; the mound then holds the new stage.
    bool GrowUp();
};
