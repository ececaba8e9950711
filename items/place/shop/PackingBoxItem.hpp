#pragma once
// A packing box: what it wraps hangs hidden on its model (attach type Pack, saved as its child, so it comes
// back packed). A tap unwraps everything and the box goes; an empty box turns into one of its changeIds.
#include "items/framework/BaseItem.hpp"

class PackingBoxItem : public BaseItem {
  public:
    void QuicklyTouch(TouchEventData& touchEventData) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    // Drops every packed item where the box stands; the box is removed.
    void Unpack(host::Vec3 at);
    // The box becomes one of its changeIds in place; false when that cannot be made.
    bool Change(host::Vec3 at);
};
