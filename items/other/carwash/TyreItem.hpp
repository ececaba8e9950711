#pragma once
// A tyre: dropped on a car's tyre zone it replaces that side's tyre and removes itself.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TyreItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The first car tyre zone touched takes the tyre; other drops resolve as usual.
    void CheckColls() override;

  private:
    // Set once the removal is asked for: the item stays readable till the frame ends, untouched.
    bool removed = false;
};
