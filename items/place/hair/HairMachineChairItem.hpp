#pragma once
// The seat under the two-piece machine's hood: a character sat down on it lends its hair colour to the
// machine's panel, so the panel starts from the character's own colour.
#include <memory>

#include "items/framework/BaseItem.hpp"

class HairMachineChairItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A place being rebuilt re-seats its characters without touching the panel's saved colour.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
};
