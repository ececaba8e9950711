#pragma once
// The defibrillator's monitor: while paddles lie on a body its three readouts change in bursts (still for
// 0.4 s, then a step every 0.2 s for a second) and the heart trace runs; with none it shows zeros.
#include <memory>
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/medical/screens/ReadoutScreen.hpp"

class DefibrillatorDisplayerItem : public BaseItem {
  public:
    static constexpr int MIN_NUM = 60;
    static constexpr int MAX_NUM = 99;
    // The still part and the whole of a burst cycle, and the step period within it, in seconds.
    static constexpr float STILL_TIME = 0.4f;
    static constexpr float CYCLE_TIME = 1.4f;
    static constexpr float STEP_TIME = 0.2f;

    // "Num1" to "Num3" and "ECG".
    ReadoutScreen screen{{MIN_NUM, MAX_NUM, -2, 3, STEP_TIME}, {{70, 89}, {70, 89}, {70, 89}}};
    float timer1 = 0.0f;
    float timer2 = 0.0f;
    // The paddles now on a body.
    std::vector<host::Handle<BaseItem>> targets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the monitor stays put.
    void AfterFrameStep() override;

    void AddTarget(BaseItem* item);
    void RemoveTarget(BaseItem* item);
};
