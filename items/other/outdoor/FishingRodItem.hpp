#pragma once
// A fishing rod: its line runs from the tip to the place's bait, and a tap sends the bait fishing.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/other/outdoor/FishingBaitItem.hpp"

class FishingRodItem : public BaseItem {
  public:
    host::Handle<FishingBaitItem> bait;

    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

    // The place's first bait, looked up once.
    void InitBait();

  private:
    bool baitLookedUp = false;
};
