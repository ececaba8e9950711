#pragma once
// The face spray: held for a second at a character's face it makes the character look ill, tinted with
// the spray's colour. It acts once per face; it must leave the face and come back to act again.
#include <memory>
#include <vector>

#include "host/physics/box_collider.hpp"
#include "host/physics/physics_hit.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ToolBoxCast.hpp"

class Face1aSprayItem : public BaseItem {
  public:
    static constexpr float SPRAY_TIME = 1.0f;

    // The collider of the face zone.
    host::Handle<host::BoxCollider> targetObject;
    host::Handle<BaseItem> targetItem;
    float stayTime = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The drag effect sprays in colours between the spray's and white.
    void PlayDragEffect(float z, int sortType) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void CheckHitItem();
    void ClearTarget();

    ToolBoxCast cast_;
    // Kept between frames so a cast allocates nothing once it is large enough.
    std::vector<host::PhysicsHit> hits_;
};
