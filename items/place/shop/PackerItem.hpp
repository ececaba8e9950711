#pragma once
// A packing machine: an item put on it within its packing zone waits 0.6 s and is then wrapped into a new
// packing box (the item's own packIds, else one of the machine's createIds), with the pop. The waiting
// list is not saved: items left on the machine are packed again 0.6 s after the place is loaded.
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/place/shop/WaitPackItem.hpp"

class PackerItem : public BaseItem {
  public:
    // Seconds an item waits before it is packed.
    static constexpr float PACK_TIME = 0.6f;

    // The model's child "PackPoint"; without one the whole machine packs.
    host::Handle<host::Transform> packPoint;
    // Half the width of the packing zone about the point (the row's scriptParams).
    float range = 0.0f;
    // In the order the items arrived.
    std::vector<WaitPackItem> waitPackItems;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the machine stands still.
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    bool IsContainsItem(const BaseItem* item) const;
    bool InPackZone(const BaseItem& item) const;
    // Wraps the item into a box; without one it stays where it is.
    void Pack(BaseItem& item);
};
