#pragma once
// The estate car's cabin: its destination buttons (children of "Btns", named by place number) show every
// place but the one it stands in, closed up into the first three slots; a tap on one sends the car off.
// Its tyres turn while the car drives.
#include <memory>

#include "items/other/vehicles/VehicleCabinItem.hpp"

class EstateCarItem;

class EstateCarContainerItem : public VehicleCabinItem {
  public:
    // Kept as they were; nothing reads them.
    float animTimer = 0.0f;
    float tempVal = 0.0f;
    host::Handle<EstateCarItem> estateCar;
    host::Handle<host::Transform> leftTyre;
    host::Handle<host::Transform> rightTyre;
    bool isMove = false;
    float moveTimer = 0.0f;
    host::Handle<host::Transform> btns;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    void IsMove(bool val) { isMove = val; }

  private:
    void LayOutButtons();
    int PressedPlace(const TouchEventData& touchEventData) const;
    EstateCarItem* Car();
};
