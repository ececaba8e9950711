#pragma once
// The gem box: a tap mostly sparkles; after two sparkling taps each tap gives a gem one time in five, up to
// its limit.
#include "items/framework/BaseItem.hpp"

class GemBoxItem : public BaseItem {
  public:
    // Sparkling taps since the last gem.
    int clickNum = 0;

    void QuicklyTouch(TouchEventData& touchEventData) override;
};
