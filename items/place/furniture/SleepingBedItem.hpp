#pragma once
// A sleeping bag that a tap turns into its other form (rolled up or laid out), unless someone lies in it.
#include "items/framework/BaseItem.hpp"

class SleepingBedItem : public BaseItem {
  public:
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
