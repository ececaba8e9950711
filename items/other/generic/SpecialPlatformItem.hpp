#pragma once
// A platform that takes items only from above: one dropped below its own y is refused.
#include "items/framework/BaseItem.hpp"

class SpecialPlatformItem : public BaseItem {
  public:
    bool CanPlaceOnPoint(BaseItem* item) override;
};
