#pragma once
// A drawer: an openable container whose contents grow out of it as it slides open and shrink into it as
// it closes, following the front mask's animation; a back mask, when there is one, slides with it.
#include <memory>

#include "core/anim/FrameAnimation.hpp"
#include "items/framework/ContainerItem.hpp"

class DrawerItem : public ContainerItem {
  public:
    // "Platform": the surface inside the drawer, there only while it is open or opening.
    host::Handle<host::Transform> platform;
    bool isPlayAnim = false;
    // The way the running animation goes.
    bool isOpen = false;
    float animTimer = 0.0f;
    // The front mask's animation: its frame interval times its number of frames.
    float totalAnimTimer = 0.0f;
    host::Handle<FrameAnimation> backFrameAnim;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void SetState(int val) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;

  private:
    // The contents' size: 1 is the size each is made with, 0 hidden in the drawer.
    void SetChildsScale(float val);
};
