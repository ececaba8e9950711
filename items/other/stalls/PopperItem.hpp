#pragma once
// A popcorn machine: a fixed stall device that never follows a drag nor moves by itself.
#include "items/framework/BaseItem.hpp"

class PopperItem : public BaseItem {
  public:
    // Replaces the base step: nothing to follow or move.
    void AfterFrameStep() override {}
};
