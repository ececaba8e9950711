#pragma once
// A two-digit call display: each tap calls the next number, 1 to 10 and round to 1 again; saved as "33".
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class CallNumberItem : public BaseItem {
  public:
    static constexpr int MIN_NUM = 1;
    static constexpr int MAX_NUM = 10;

    int num = MIN_NUM;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // A value outside MIN_NUM to MAX_NUM shows MIN_NUM.
    void InitNumber(int val);

  private:
    DigitDisplay nums;
};
