#pragma once
// The stretcher: it may be put only into the travelling car's load space or an elevator.
#include "items/framework/BaseItem.hpp"

class StretcherItem : public BaseItem {
  public:
    bool CanPlaceOnItem(BaseItem* item) override;
};
