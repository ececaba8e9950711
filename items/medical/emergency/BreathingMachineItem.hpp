#pragma once
// The breathing machine's corded mask: given to a character it stays there with a breath, otherwise it
// flies back to the machine.
#include "items/framework/HadRopeItem.hpp"

class BreathingMachineItem : public HadRopeItem {
  public:
    void AfterFrameStep() override;
    void ResetState() override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    void TouchUp(TouchEventData& touchEventData) override;
};
