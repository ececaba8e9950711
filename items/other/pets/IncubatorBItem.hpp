#pragma once
// An incubator with a lid: the egg lying in it counts down and hatches only while the lid is shut. Every
// close with an egg inside starts the full time again; opening stops it. Only the lid's state is saved.
#include "items/framework/ContainerItem.hpp"
#include "items/other/pets/Incubation.hpp"

class IncubatorBItem : public Incubation<ContainerItem> {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void SetState(int val) override;

  private:
    // Counting while shut with an egg as its first child, else idle.
    void CheckState();
};
