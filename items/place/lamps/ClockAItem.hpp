#pragma once
// A wall clock with hands: "Hour" and "Minute" show the local time, refreshed every minute of play. The
// row's scriptParams may move the hour hand on by a whole number of hours (a clock of another town).
#include <memory>

#include "items/framework/BaseItem.hpp"

class ClockAItem : public BaseItem {
  public:
    // Seconds since the hands were last set.
    float timer = 0.0f;
    host::Handle<host::Transform> hour;
    host::Handle<host::Transform> minute;
    // Hours the hour hand is ahead; 0 or less moves nothing.
    int difVal = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A clock hangs on the wall and is never dragged: only the minute's refresh.
    void AfterFrameStep() override;

  private:
    void ShowLocalTime();
    void UpdateTime(float hourVal, float minuteVal);
};
