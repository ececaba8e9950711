#pragma once
// A digital clock: the digit pairs "Num1" (hours, 0 to 23) and "Num2" (minutes) show the local time with
// the digit sprites of the model's sprite list, refreshed every minute of play.
#include <memory>

#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"

class ClockBItem : public BaseItem {
  public:
    host::Handle<host::Transform> num1Trans;
    host::Handle<host::Transform> num2Trans;
    float timer = 0.0f;
    host::Handle<SpriteAssets> spriteAssets;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;

  private:
    void ShowLocalTime();

    DigitDisplay hours;
    DigitDisplay minutes;
};
