#pragma once
// A capsule: a tap opens it into the toy it holds (its first createIds entry), in its place with a pop.
#include <memory>

#include "items/framework/BaseItem.hpp"

class GashaponItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
