#pragma once
// A surfboard: it carries riders and cargo only while it lies level, and a loaded board goes only onto a
// holder that takes anything.
#include "items/framework/BaseItem.hpp"

class SurfboardItem : public BaseItem {
  public:
    bool CanAttatchItem() override;
    bool CanPlaceOnItem(BaseItem* item) override;
};
