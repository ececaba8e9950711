#pragma once
// What a treasure chest guards: its contents can be touched only while the chest is open. The chest sets
// its state; nothing of its own is saved.
#include "items/framework/BaseItem.hpp"

class TreasureBContainerItem : public BaseItem {
  public:
    enum class State : int { Close = 0, Open = 1 };

    State state = State::Close;

    // An item put in while closed cannot be touched.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    // Every collider (model, platforms, children) on exactly while open.
    void SetState(int val);
};
