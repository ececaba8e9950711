#pragma once
// The swim ring: only a baby fits into it.
#include "items/framework/BaseItem.hpp"

class SwimRingItem : public BaseItem {
  public:
    bool CanPlaceItem(BaseItem* item) override;
};
