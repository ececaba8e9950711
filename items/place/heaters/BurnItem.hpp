#pragma once
// A grill plate: it smokes and sizzles as soon as anything lies on it and toasts the burnable things on
// it until the last thing is taken off.
#include <memory>
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class BurnItem : public BaseItem {
  public:
    enum class State : int { Normal = 0, Burn = 1 };

    State state = State::Normal;
    // The model's children named "Efc...": the smoke points, found on first use.
    std::vector<host::Handle<host::Transform>> efcTrans;
    // One smoke effect per point, in point order.
    std::vector<SpawnHandle> smokeEfcs;

    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void UpdateFrontDepth() override;

    void ChangeState(int val);

  private:
    void ShowSmokeEffect();
    void HideSmokeEffect();
    // scriptParams "1": the smoke shows in front of what lies on the grill.
    bool SmokeInFront() const;
    float SmokeZ() const;

    bool efcTransFound = false;
};
