#pragma once
// The car paint spray: held over one of a car's colour zones it blends that part's colour to the spray's
// over three seconds, starting from the colour the zone showed when the spray arrived.
#include <memory>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "host/physics/box_collider.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ToolBoxCast.hpp"

class CarSprayItem : public BaseItem {
  public:
    static constexpr float BLEND_TIME = 3.0f;

    // The colour zone being sprayed and the car that owns it.
    host::Handle<host::BoxCollider> targetObject;
    host::Handle<BaseItem> targetItem;
    float stayTime = 0.0f;
    Color32 originalColor{255, 255, 255, 255};
    Color32 newColor{255, 255, 255, 255};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The spray's particles start in colours between its paint colour and white.
    void PlayDragEffect(float z, int sortType) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void CheckHitZone();
    void Blend();
    void ClearTarget();

    ToolBoxCast cast_;
    // Kept between frames so a cast allocates nothing once it is large enough.
    std::vector<host::PhysicsHit> hits_;
};
