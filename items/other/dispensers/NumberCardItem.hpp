#pragma once
// A queue card: shows its number (1 to 99) on two digits, the model's children "0" (tens) and "1" (units),
// with the digit sprites of the model's SpriteAssets; saved as "33".
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class NumberCardItem : public BaseItem {
  public:
    int num = 0;

    // A card restored with state 0 keeps the digits of its model.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(JsonValue& obj) override;

    // Values outside 1 to 99 change nothing.
    void InitNumber(int val);
    int GetNum() const { return num; }

  private:
    DigitDisplay nums;
};
