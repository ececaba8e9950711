#pragma once
// The egg machine: a tap makes its bag jump between the two arms, which swing with it, and an egg drops out,
// up to its limit. Nobody can switch its colliders off.
#include <memory>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

class EggMachineItem : public BaseItem {
  public:
    enum class AnimStage : int { Static = 0, Shake = 1 };

    static constexpr float MAX_Y = 0.2f;
    AnimStage animStage = AnimStage::Static;
    float animTimer = 0.0f;
    host::Handle<host::Transform> bag;
    host::Handle<host::Transform> leftHand;
    host::Handle<host::Transform> rightHand;
    float curBagY = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void SetAllCollidersEnabled(bool) override {}

    void SetBagY(float val);
    void CreateEgg();
};
