#pragma once
// An alarm light: switched on, it sounds and flashes green and red in turn every 0.3 s.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class AlertorItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;
    host::Handle<host::Transform> red;
    host::Handle<host::Transform> green;
    // Counts the flashes.
    int curIndex = 0;
    float waitTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetLampState(bool isRed);
};
