#pragma once
// The box the folding chairs go into; a chair with someone on it does not.
#include "items/framework/BaseItem.hpp"

class FlodingChairBoxItem : public BaseItem {
  public:
    bool CanPlaceItem(BaseItem* item) override;
};
