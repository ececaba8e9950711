#pragma once
// The electric machine that belongs with the element creator: while a creator holds it, it cannot be
// touched. A drop asks a creator's electric-machine box first, which takes nothing, so it lands as any
// item does.
#include "items/framework/BaseItem.hpp"

class ElectricMachineItem : public BaseItem {
  public:
    void CheckColls() override;
};
