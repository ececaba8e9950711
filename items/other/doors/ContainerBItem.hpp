#pragma once
// A box with a lid: a tap opens or closes it; open, its platforms take things. The lid's two looks,
// "Open" and "Close" under the front mask, each give the box its shape.
#include "items/framework/BaseItem.hpp"

class ContainerBItem : public BaseItem {
  public:
    // A box is built open.
    enum class State : int { Open = 0, Close = 1 };

    State state = State::Open;
    host::Handle<host::Transform> open;
    host::Handle<host::Transform> close;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

  private:
    void SetState(int val);
};
