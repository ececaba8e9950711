#pragma once
// A watering can: held for two seconds over a pot, a mound or a small plant that can grow, it grows it one
// stage, and again every two seconds while it is held there.
#include <vector>

#include "host/core/handle.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"

class WaterPotItem : public BaseItem {
  public:
    static constexpr float TIME_SUM = 2.0f;

    host::Handle<host::BoxCollider> targetObject;
    host::Handle<BaseItem> targetItem;
    float stayTimer = 0.0f;

    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void ResetTarget();
    // The first hit, nearest the camera first, that is a holder or plant able to grow.
    const host::PhysicsHit* FindTarget();
    void ShowStream(bool val);
    // Reused every frame while the can is carried.
    std::vector<host::PhysicsHit> hits;
};
