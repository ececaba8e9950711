#pragma once
// A bottle that pours while carried: its "DragEfc" part shows only while it is held, and the pouring
// effect takes the colour of what is in it (the row's colour) unless that is white.
#include "items/framework/BaseItem.hpp"

class WaterBottleItem : public BaseItem {
  public:
    void TouchDown(TouchEventData& touchEventData) override;
    void PlayDragEffect(float z, int sortType) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void SetDragPartActive(bool val);
};
