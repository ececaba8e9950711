#pragma once
// A trampoline: the item last put on it keeps hopping, the mat bouncing under it; a pet that stays on it
// for two seconds turns thin.
#include "core/anim/FrameAnimation.hpp"
#include "items/framework/BaseItem.hpp"

class TrampolineItem : public BaseItem {
  public:
    // The item last put on it.
    host::Handle<BaseItem> targetItem;
    // The mat's bounce, on the model child "Anim".
    host::Handle<FrameAnimation> anim;
    float stayTimer = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
};
