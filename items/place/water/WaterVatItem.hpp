#pragma once
// A vat of water: items put in it dive, with the vat's bubbles, and float up unless the row's parameters
// are exactly "DontFloat".
#include "items/framework/BaseItem.hpp"

class WaterVatItem : public BaseItem {
  public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
};
