#pragma once
// A television: each tap shows the next channel, one sprite of the screen's sprite list after another,
// round to the first; the channel shown is saved.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TVItem : public BaseItem {
  public:
    // "Light": the screen, with the channels as its sprite list.
    host::Handle<host::Transform> display;
    // The channel shown.
    int index = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    // Past either end the channels wrap round.
    void SetDisplay(int val);
};
