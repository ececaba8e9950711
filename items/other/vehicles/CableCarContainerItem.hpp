#pragma once
// The cable car's cabin: its start button wiggles now and then to invite a tap; the first tap while the
// cable car stands sends it off, and the button rests from then on.
#include <memory>

#include "items/other/vehicles/VehicleCabinItem.hpp"

class CableCarContainerItem : public VehicleCabinItem {
  public:
    enum class Anim : int { None = 0, Tips = 1 };

    // The start button's rest angle, degrees.
    static constexpr float NORMAL_ANGEL = -45.0f;

    Anim anim = Anim::Tips;
    float waitTimer = 0.0f;
    float animTimer = 0.0f;
    host::Handle<host::Transform> btnTrans;
    bool isMoving = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;

    void IsMoving(bool val) { isMoving = val; }
};
