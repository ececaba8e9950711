#pragma once
// A credit card: dragged over a card terminal, it pays there.
#include "items/framework/BaseItem.hpp"

class CreditCardItem : public BaseItem {
  public:
    void OnItemTriggerEnter(const ColliderData& collData) override;
};
