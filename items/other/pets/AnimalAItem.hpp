#pragma once
// A blinking animal: every 5 to 10 s its "Eye" closes and opens again in 0.2 s.
#include <memory>

#include "items/framework/BaseItem.hpp"

class AnimalAItem : public BaseItem {
  public:
    host::Handle<host::Transform> eye;
    // Seconds to the next blink; during a blink, its progress from 0 to 1.
    float blinkTimer = 0.0f;
    bool isBlink = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;

  private:
    void ResetBlinkTimer();
};
