#pragma once
// The car wash's waxing machine: it shakes while it is held and settles back where it was on release.
#include <memory>

#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class WaxingMachineItem : public BaseItem {
  public:
    // Largest shake offset of the model, each way.
    static constexpr float SHAKE = 0.04f;

    enum class Anim { Static = 0, Shake = 1 };

    Anim anim = Anim::Static;
    host::Vec3 originalPos;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void SetModelXY(float x, float y);
};
