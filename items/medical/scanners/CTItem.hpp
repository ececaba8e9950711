#pragma once
// The CT console: a press anywhere on it shows its confirm button pressed and slides the bed in or out.
// While the bed is in with something on it, the console runs: four two-digit readouts wander and the heart
// trace runs once.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/medical/screens/ReadoutScreen.hpp"

class CTBedItem;

class CTItem : public BaseItem {
  public:
    static constexpr int MIN_NUM = 0;
    static constexpr int MAX_NUM = 99;

    // Looked up on the first press and kept once found.
    host::Handle<CTBedItem> bed;
    bool isRunning = false;
    // num1 .. num4 on "Num1" .. "Num4", the trace on "ECG".
    ReadoutScreen screen{{MIN_NUM, MAX_NUM}, {{10, 30}, {30, 60}, {60, 90}, {10, 89}}};
    // Its children "Down" and "Up" are the pressed and released looks.
    host::Handle<host::Transform> btnConfirm;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

    // Starts (fresh readouts, the trace) or stops (zeros, the trace at rest); an unchanged value does
    // nothing.
    void IsRunning(bool val);

  private:
    void SetBtnState(host::Transform* trans, bool isDown);
};
