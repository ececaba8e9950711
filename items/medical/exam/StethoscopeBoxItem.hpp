#pragma once
// The stethoscope's case: it unfolds while it is touched or worn by a character and folds up otherwise.
// Folded, it hides what it holds and calls its stethoscope back inside.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class StethoscopeItem;

class StethoscopeBoxItem : public BaseItem {
  public:
    enum class State : int { None = 0, Fold = 1, Unfold = 2 };

    State state = State::None;
    // Remembered when it is attached to the case.
    host::Handle<StethoscopeItem> stethoscope;

    void ResetState() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;

  private:
    void CheckState();
    void SetState(State val);
    // The case's touch area takes that look's collider.
    void TakeArea(host::Transform* look);
};
