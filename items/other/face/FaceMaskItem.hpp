#pragma once
// A face mask: lying about it shows its flat look; held or worn on a character's face it shows its worn
// look ("DragModel").
#include <memory>

#include "items/framework/BaseItem.hpp"

class FaceMaskItem : public BaseItem {
  public:
    enum class State : int { State1 = 0, State2 = 1 };

    State state = State::State1;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void SetState(int val);
    // Worn on a character, else lying about.
    void CheckState();
};
