#pragma once
// A tool on a cord: given to a character it stays in the hand; let go anywhere else it flies back onto
// its holder.
#include "items/framework/HadRopeItem.hpp"

class LinkRopeItem : public HadRopeItem {
  public:
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void ResetState() override;
    void TouchUp(TouchEventData& touchEventData) override;

  protected:
    // For kinds with a frame step of their own (BaseItem::Steps).
    using HadRopeItem::HadRopeItem;
};
