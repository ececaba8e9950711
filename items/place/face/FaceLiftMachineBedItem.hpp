#pragma once
// The bed of a face design machine (its first child item): a character laid on it shows its own face
// and skin on the machine's preview.
#include <memory>

#include "items/framework/BaseItem.hpp"

class FaceLiftMachineBedItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A place being rebuilt lays its characters down again without touching the machine's saved preview.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
};
