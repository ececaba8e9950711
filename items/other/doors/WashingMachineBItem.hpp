#pragma once
// A washing machine that hides its load behind the closed door and shakes, sounding, while it holds
// something closed; opening it shows the load again, sparkling.
#include "items/framework/ContainerItem.hpp"

class WashingMachineBItem : public ContainerItem {
  public:
    // Washing: holds something and is closed.
    bool isShake = false;

    // The container's set-up; the door animation is the one on "BackMask".
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    // A machine emptied while closed stops washing.
    void ReleaseAttachItem(BaseItem* item) override;
    void SetState(int val) override;

  private:
    void CheckIsWashing();
    void ShowCleanEffects();
    bool HoldsAny() const;
};
