#pragma once
// A height meter: a drag anywhere on it slides its head up and down the pole, and a three-digit display
// shows the height from 0 to 200. The machine itself is never dragged; the head's place is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class HeightMachineItem : public BaseItem {
  public:
    static constexpr float MAX_PLOE_Y = 4.5f;
    static constexpr float MIN_PLOE_Y = 0.6f;
    static constexpr int MAX_NUM = 200;

    float ploeY = 0.0f;
    float lastTouchY = 0.0f;
    int num = 0;
    // "Pole": the sliding head.
    host::Handle<host::Transform> pole;
    // "Num" with the hundreds, tens and units "0", "1", "2".
    DigitDisplay nums;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    void InitNumber(int val);

  private:
    void SetPoleY(float val);
};
