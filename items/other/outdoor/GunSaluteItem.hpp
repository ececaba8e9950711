#pragma once
// A salute cannon: a tap fires it once its shot animation has ended and its wait (scriptParams, seconds)
// has passed; the bang comes with a firework and muzzle smoke.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class GunSaluteItem : public BaseItem {
  public:
    float timer = 0.0f;
    float waitTime = 0.0f;
    bool isPlayAnim = false;
    host::Handle<FrameAnimation> anim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The cannon has no drag effect: its dragEfc is the muzzle smoke.
    void PlayDragEffect(float z, int sortType) override;
    // Silent on the tap: the bang comes when the shot animation ends.
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

  private:
    host::Vec3 ChildPosition(const char* name) const;
};
