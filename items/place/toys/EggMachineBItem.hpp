#pragma once
// A capsule machine: a tap turns its knob, the machine shakes and drops a capsule toy, and its window shows
// one capsule fewer. Nothing of its own is saved: the knob restarts at 0 with every load.
#include <memory>
#include <utility>
#include <vector>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class EggMachineBItem : public BaseItem {
  public:
    enum class AnimStage : int { Static = 0, RotateBtn = 1, Shake = 2 };

    AnimStage animStage = AnimStage::Static;
    float animTimer = 0.0f;
    host::Handle<host::Transform> btn;
    float curBtnAngle = 0.0f;
    float targetBtnAngle = 0.0f;
    // The capsules in the window with their starting local x and y, in child order.
    std::vector<std::pair<host::Handle<host::Transform>, host::Vec2>> balls;
    bool shakeLeft = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void RemoveCreateItem(BaseItem* item) override;

    // As many capsules hidden as there are capsules out.
    void UpdateBallState();
    void ShakeBall();
    void StopShakeBall();
    void CreateEgg();
};
