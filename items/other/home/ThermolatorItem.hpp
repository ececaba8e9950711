#pragma once
// A thermostat: its buttons "BtnUp" and "BtnDown" step the two-digit temperature by one degree within its
// bounds (20 to 40, or the row's "min,max").
#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "items/other/home/StepButtons.hpp"

class ThermolatorItem : public BaseItem {
  public:
    int MIN_TEMPATURE = 20;
    int MAX_TEMPATURE = 40;
    // 0 until first set.
    int temprature = 0;
    // The model's child "Num" with the digit children "0" and "1".
    host::Handle<host::Transform> numTrans;
    host::Handle<SpriteAssets> spriteAssets;
    host::Handle<host::Transform> btnUp;
    host::Handle<host::Transform> btnDown;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Clamped into the bounds, kept and shown.
    void SetNumber(int num);
    int ShownNumber() const { return numRenders.Shown(); }

  private:
    void ReadBounds();

    DigitDisplay numRenders;
    StepButtons buttons;
};
