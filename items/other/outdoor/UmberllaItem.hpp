#pragma once
// An umbrella that opens in a character's hand and closes anywhere else. Nothing is saved.
#include "items/framework/BaseItem.hpp"

class UmberllaItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;

    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

    // Open exactly while held in a hand.
    void CheckState();
    // Shows "Open" or "Close"; nothing for the current state.
    void SetState(int val);
};
