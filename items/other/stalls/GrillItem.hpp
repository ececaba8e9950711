#pragma once
// A grill plate: heats the burnable food it carries and smokes only from the smoke points ("Efc..." model
// children, in increasing x) above the occupied parts of the plate, sizzling while it holds anything.
#include <vector>

#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

class GrillItem : public BaseItem {
  public:
    enum class State : int { Normal = 0, Burn = 1 };

    State state = State::Normal;
    // The smoke points, their effects, which of them smoke and their local x.
    std::vector<host::Handle<host::Transform>> efcTrans;
    std::vector<SpawnHandle> smokeEfcs;
    std::vector<bool> smokeEnableds;
    std::vector<float> efcIntervals;

    void AfterFrameStep() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void UpdateFrontDepth() override;
    // Burning with children, sizzling and smoking; else silent and smokeless.
    void CheckState();

  private:
    void CollectSmokePoints();
    void CalculateSmokeEnabled();
    void ShowSmokeEffect();
    void HideSmokeEffect();
    void UpdateSmokeEfc();
    // The z that puts a smoke point in front of the plate's food.
    float SmokeZ() const;

    bool pointsCollected_ = false;
};
