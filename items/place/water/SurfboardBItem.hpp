#pragma once
// A surfboard that stands upright in its rack: empty and in a rack made for it, it shows its rack look and
// takes no riders. The look follows every attach and release; it is not saved.
#include "items/place/water/SurfboardItem.hpp"

class SurfboardBItem : public SurfboardItem {
  public:
    enum class State : int { Normal = 0, Place = 1 };

    State state = State::Normal;

    bool CanAttatchItem() override;
    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

  private:
    void CheckState();
    void SetState(State val);
};
