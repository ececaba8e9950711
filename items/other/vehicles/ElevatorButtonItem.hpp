#pragma once
// The elevator's call button: a press shows it pressed, a release on it opens or closes the doors. Its
// colliders follow the doors: the open set while they are open, the closed one while they are shut.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"

class ElevatorItem;

class ElevatorButtonItem : public BaseItem {
  public:
    enum class State : int { Open = 0, Close = 1 };

    State state = State::Open;
    host::Handle<BaseItem> elevator;
    std::vector<host::Handle<host::BoxCollider>> openColls;
    host::Handle<host::BoxCollider> closeColl;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void TouchUpOnSameItem(TouchEventData& touchEventData) override;

    void SetState(int val);

  private:
    ElevatorItem* Elevator();
};
