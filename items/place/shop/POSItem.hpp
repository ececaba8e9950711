#pragma once
// A card terminal: a tap types a random amount on its three-place display; a card swiped over it pays:
// after a pause of 0.25 s the amount runs down evenly to 000 in 1 s.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class POSItem : public BaseItem {
  public:
    // A typed amount lies in [MIN_NUM, MAX_NUM).
    static constexpr int MIN_NUM = 1;
    static constexpr int MAX_NUM = 1000;

    // The amount shown, 0 to 999.
    int num = 0;
    // The model's child "Num"; the digit sprites are on the model itself.
    host::Handle<host::Transform> numTrans;
    host::Handle<SpriteAssets> spriteAssets;
    // A payment runs: stage 0 the pause, 1 the count-down.
    bool isPlayAnim = false;
    int animStage = 0;
    float animTimer = 0.0f;
    // The amount when the card was swiped.
    int originalNum = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

    // Starts the payment (the credit card calls it); ignored while one runs.
    void SwipingCard();

    int ShownNumber() const { return numRenders.Shown(); }

  private:
    void SetNumber(int val);

    DigitDisplay numRenders;
};
