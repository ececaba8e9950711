#pragma once
// The operating room's heart monitor: while running, its four two-digit readouts wander, the heart trace
// runs and its beep loops; stopped, it shows zeros. It saves nothing: a patient restored on the operating bed
// starts it again.
#include <memory>

#include "items/framework/BaseItem.hpp"
#include "items/medical/screens/ReadoutScreen.hpp"

class OperationECGItem : public BaseItem {
  public:
    static constexpr int MIN_NUM = 0;
    static constexpr int MAX_NUM = 99;

    bool isRunning = false;
    // The displays "Num1" to "Num4" and the trace "ECG" of the model, with the model's digit sprites.
    ReadoutScreen screen{{MIN_NUM, MAX_NUM}, {{10, 30}, {30, 60}, {60, 90}, {10, 89}}};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // A start while running, or a stop while stopped, does nothing.
    void IsRunning(bool val);
};
