#pragma once
// A towel: it lies flat ("State1"), and hangs over a towel rail in one of two ways ("State2" on a rail
// whose scriptParams is "2", "State3" on any other), its back half behind the rail. Picked up, it lies
// flat again at once. Its look follows its holder and is not saved.
#include <memory>

#include "items/framework/BaseItem.hpp"

class TowelItem : public BaseItem {
  public:
    enum class State : int { State1 = 0, State2 = 1, State3 = 2 };

    State state = State::State1;
    // "Back" of the shown look.
    host::Handle<host::Transform> back;

    void ResetState() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    // A hanging towel, or one already carrying something, takes nothing.
    bool CanPlaceItem(BaseItem* item) override;
    // A towel carrying something is not hung on a rail.
    bool CanPlaceOnItem(BaseItem* item) override;
    void UpdateBackDepth() override;

  private:
    BaseItem* Rail() const;
    void CheckState();
    void SetState(State val);
};
