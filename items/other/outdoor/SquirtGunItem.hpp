#pragma once
// A squirt gun on a tether: it sprays while held and the spray vanishes at once when it is let go.
#include "items/framework/LinkRopeItem.hpp"

class SquirtGunItem : public LinkRopeItem {
  public:
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
};
