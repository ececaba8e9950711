#pragma once
// A cash machine: a tap hands out a money item until as many as the row's createAmount are out; then it
// shows its empty look until one of them is thrown away.
#include "items/framework/BaseItem.hpp"

class ATMItem : public BaseItem {
  public:
    enum class State : int { Full = 0, Empty = 1 };

    State state = State::Full;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void RemoveCreateItem(BaseItem* item) override;

  private:
    // The look follows the count of money items still out: the model's own sprite while full, its child
    // "Empty" once the limit is reached.
    void CheckState();
};
