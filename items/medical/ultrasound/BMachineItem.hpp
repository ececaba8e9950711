#pragma once
// The ultrasound probe, a corded tool: dragged over a character's body it shows that character on the
// ultrasound screen; let go the screen goes dark and the probe flies back unless a character holds it.
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/LinkRopeItem.hpp"

class BMachineDisplayerItem;
class ItemComponentTrigger;

class BMachineItem : public LinkRopeItem {
  public:
    // The body zones the probe touches, in contact order.
    std::vector<host::Handle<ItemComponentTrigger>> triggers;
    // The zone whose owner the screen shows.
    host::Handle<ItemComponentTrigger> target;
    // The screen, looked up when first needed and kept once found.
    host::Handle<BMachineDisplayerItem> displayer;

    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void CheckDisplayerState();
    BMachineDisplayerItem* GetDisplayer();
};
