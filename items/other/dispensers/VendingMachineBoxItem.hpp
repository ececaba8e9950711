#pragma once
// A goods slot of a vending machine: a tap drops one of its goods (its first createIds entry) out of the
// machine's output, until its stock (createAmount) is out; a sold-out slot looks empty.
#include "items/framework/BaseItem.hpp"

class VendingMachineBoxItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    // The slot's model shows while it has stock.
    void UpdateState();
    // The goods made, or null: sold out, no goods, or not inside a vending machine.
    BaseItem* CreateItem();

  private:
    bool SoldOut() const;
};
