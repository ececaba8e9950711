#pragma once
// The car wash's hose nozzle: while the finger holds it the nozzle follows the finger within fixed bounds
// and sprays; the item itself never moves. The nozzle's place is kept in its record ("34", "39").
#include <memory>

#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class WaterPipeItem : public BaseItem {
  public:
    // Bounds of the nozzle's local position.
    float minX = -2.4f;
    float maxX = 0.6f;
    float minY = 7.5f;
    float maxY = 9.0f;
    host::Vec2 lastTouchPoint;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The three touch steps move only the nozzle: no drag, no quick tap, no drop.
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
};
