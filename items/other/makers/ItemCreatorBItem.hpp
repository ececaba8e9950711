#pragma once
// A creator pressed by the finger: the press makes a random product right under the finger, which drags
// it away at once; the gauge "State" shows one child for how many products are left.
#include "items/framework/BaseItem.hpp"

class ItemCreatorBItem : public BaseItem {
  public:
    host::Handle<host::Transform> stateTrans;
    int stateNum = 0;
    // Products per gauge child.
    int step = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void RemoveCreateItem(BaseItem* item) override;

    // Names each child by its threshold and shows the first that reaches the products left; the last one
    // when none does (a full gauge whose amount is no multiple of the steps).
    void UpdateState();
};
