#pragma once
// A folding chair: folded in its box or rack (a holder that takes its place type), unfolded anywhere else;
// only an unfolded chair can be sat on. Nothing is saved.
#include "items/framework/BaseItem.hpp"

class FlodingChairItem : public BaseItem {
  public:
    enum class State : int { Open = 0, Close = 1 };

    State state = State::Open;

    bool CanSit() override;
    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

  private:
    void CheckState();
    void SetState(State val);
};
