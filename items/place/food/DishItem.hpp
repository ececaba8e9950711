#pragma once
// A plate: plates stack two high at most, a plate carrying a plate takes nothing else, and a plate carrying
// food takes no plate.
#include "items/framework/BaseItem.hpp"

class DishItem : public BaseItem {
  public:
    bool CanPlaceOnPlatform(BaseItem* item) override;
};
