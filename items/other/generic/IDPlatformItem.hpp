#pragma once
// A platform that takes one item kind only: the configuration id its row's scriptParams names.
#include "items/framework/BaseItem.hpp"

class IDPlatformItem : public BaseItem {
  public:
    bool CanPlaceItem(BaseItem* item) override;
};
