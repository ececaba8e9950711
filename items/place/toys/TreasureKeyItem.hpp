#pragma once
// A key of the treasure chest: a tap lights it or puts it out; the place's first chest opens when three
// keys are lit. Its state is saved.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class TreasureBItem;

class TreasureKeyItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;
    host::Handle<TreasureBItem> treasure;
    bool canClick = true;

    void ResetState() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;

    // Lights ("Light" shown) or puts out the key and tells the chest; nothing for the current state.
    void SetState(int val);
    // The place's first chest, found on first need.
    void InitTreasure();
    // The open chest locks its keys.
    void CanClick(bool val) { canClick = val; }
};
