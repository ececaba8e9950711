#pragma once
// A goods scanner: beeps each time a dragged item (not a character) starts touching it.
#include "items/framework/BaseItem.hpp"

class ItemScannerItem : public BaseItem {
  public:
    void OnOtherItemTriggerEnter(BaseItem* item) override;
};
