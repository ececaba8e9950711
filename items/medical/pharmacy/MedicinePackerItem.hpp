#pragma once
// The medicine packer: a pill laid on it waits 0.6 s and is then wrapped into its package (the first of
// the pill's createIds), with the pop. A pill the base attach refuses is not listed, so the packer never
// lets go of an item that is not its own. The waiting list is not saved.
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/place/shop/WaitPackItem.hpp"

class MedicinePackerItem : public BaseItem {
  public:
    static constexpr float PACK_TIME = 0.6f;

    std::vector<WaitPackItem> waitPackItems;

    // Replaces the base step: the packer stands still.
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    bool IsContainsItem(const BaseItem* item) const;
    void Pack(BaseItem& pill);
};
