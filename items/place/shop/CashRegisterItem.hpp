#pragma once
// A cash register: a tap opens or closes its drawer (the frame animation of the tap-animated item); open,
// its four-place display shows a random amount from 0001 to 9998, closed it shows 0000.
#include "host/core/handle.hpp"
#include "items/framework/ClickAnimChangerItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class CashRegisterItem : public ClickAnimChangerItem {
  public:
    // The model's child "Num" and the digit sprites on it.
    host::Handle<host::Transform> numTrans;
    host::Handle<SpriteAssets> spriteAssets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Draws an amount for the state, changed or not.
    void SetState(State val) override;

    int ShownNumber() const { return numRenders.Shown(); }

  private:
    void SetNumber(int num);

    DigitDisplay numRenders;
};
