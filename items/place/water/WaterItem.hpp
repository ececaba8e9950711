#pragma once
// The water surface of a pool, a bath or the sea: items dropped on its platform areas float in it.
#include <memory>

#include "items/framework/BaseItem.hpp"

class WaterItem : public BaseItem {
  public:
    // The base set-up; water without platform areas is a content error (nothing can float in it).
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The base attach, and then the item goes into the water at its own waterHeight (set by the caller),
    // with a water line unless the row's parameters say "NoneWaterLine".
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
};
