#pragma once
// A plant at one stage of its growth. Each stage is a configured item kind: growing changes the plant into
// the next kind its row names (changeIds[0]), in place, and gives it back to the holder it stood in.
#include <memory>

#include "items/framework/BaseItem.hpp"

class GrowPlantItem : public BaseItem {
  public:
    // The last stage has no change ids.
    virtual bool CanGrowUp();
    // The next stage, back in the same holder (or dropped where the plant stood); null when the plant cannot
    // grow or the scene refuses the change.
    virtual BaseItem* GrowUp();
};
