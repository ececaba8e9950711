#pragma once
// A dishwasher: a container whose door, once it has opened, shows the dishes sparkling clean.
#include "items/framework/ContainerItem.hpp"

class DishWasherItem : public ContainerItem {
  public:
    void AfterFrameStep() override;
};
