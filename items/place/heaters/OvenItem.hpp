#pragma once
// An oven: an openable container that smokes, sounds and toasts what is inside while it is closed with
// something in it.
#include <memory>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/ContainerItem.hpp"

class OvenItem : public ContainerItem {
  public:
    // Heating.
    bool isBurn = false;
    SpawnHandle smokeEfc;

    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    // Opened, closed, or reset after loading: heats exactly while closed with something inside.
    void SetState(int val) override;

    void IsBurn(bool val);

  private:
    void ShowSmokeEffect();
};
