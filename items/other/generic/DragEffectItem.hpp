#pragma once
// The row's drag effect is shown only while the item is held.
#include "items/framework/BaseItem.hpp"

class DragEffectItem : public BaseItem {
  public:
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
};
