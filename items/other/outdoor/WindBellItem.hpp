#pragma once
// A wind bell that rings and sways once per tap; taps while it sways do nothing.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class WindBellItem : public BaseItem {
  public:
    host::Handle<FrameAnimation> frameAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // The press is silent: the tap rings.
    void PlayClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
};
