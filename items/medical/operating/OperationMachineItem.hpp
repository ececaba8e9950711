#pragma once
// The operating room's instrument arm: a drag slides the arm sideways and the instrument head up and down,
// each within fixed bounds; both places are saved.
#include <memory>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class OperationMachineItem : public BaseItem {
  public:
    static constexpr float MIN_MACHINE_Y = -2.4f;
    static constexpr float MAX_MACHINE_Y = -0.67f;
    static constexpr float MIN_POLE_X = 0.0f;
    static constexpr float MAX_POLE_X = 1.0f;

    // "Machine" under "Pole2" under "Pole1" of the model; a missing part is left alone.
    host::Handle<host::Transform> machine;
    host::Handle<host::Transform> pole1;
    host::Handle<host::Transform> pole2;
    host::Vec2 lastTouchPoint{};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchMove(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetPole1Position(float val);
    void SetMachinePosition(float val);
};
