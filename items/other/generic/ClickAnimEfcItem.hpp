#pragma once
// A tap plays the model's frame animation once with the row's effect at the child "Efc", then the item
// stays locked for the scriptParams' seconds.
#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class ClickAnimEfcItem : public BaseItem {
  public:
    // The remaining lock time.
    float timer = 0.0f;
    float waitTime = 0.0f;
    host::Handle<FrameAnimation> anim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
