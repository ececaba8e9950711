#pragma once
// An incubator: a pet egg put in it counts down its hatching time on a minutes:seconds display, its light
// pulsing, and then hatches. Nothing is saved: an egg re-attached after a reload starts the full count again.
#include "items/framework/BaseItem.hpp"
#include "items/other/pets/Incubation.hpp"

class IncubatorItem : public Incubation<BaseItem> {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
};
