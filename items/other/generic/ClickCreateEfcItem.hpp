#pragma once
// A tap shows the row's effect at the model's child "CreatePoint" for 3 s.
#include "items/framework/BaseItem.hpp"

class ClickCreateEfcItem : public BaseItem {
  public:
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
