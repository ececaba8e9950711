#pragma once
// A dispenser (gumballs, candy): each tap drops a new item of one of the row's createIds from its
// "CreatePoint", while fewer than createAmount of the items it made are in the place; beyond that the
// tap sounds an error.
#include "items/framework/BaseItem.hpp"

class ItemCreatorItem : public BaseItem {
  public:
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
