#pragma once
// The baby bed: babies lie in it, any number of them.
#include "items/framework/BaseItem.hpp"

class BabyBedItem : public BaseItem {
  public:
    bool CanLie() override { return true; }
};
