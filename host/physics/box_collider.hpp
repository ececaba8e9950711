#pragma once
// A box collider: a rectangle in its object's space that queries hit and that meets other colliders.
#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/physics/physics_slot.hpp"

namespace host {

// An object may hold several box colliders; getComponents keeps them in the order they were added.
// The collider follows its object's transform (scale and rotation included, skew ignored) and takes
// its layer from the object. It takes part in contacts and queries while enabled on an active object
// that is not being destroyed. A trigger reports contacts with every other collider it overlaps; a
// solid collider on a dynamic Rigidbody also collides.
class BoxCollider final : public Copyable<BoxCollider>, public PhysicsSlot {
  public:
    BoxCollider() : Copyable(Calls::None) {}
    BoxCollider(const BoxCollider& other);

    // Centre of the box in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // Full width and height in the object's local space (negative values count as their size).
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // Offset and size taken from another collider (a container swapping its open and closed shapes).
    void copyShapeFrom(const BoxCollider& source);

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    int layer() const;

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onObjectChanged() override;

  private:
    // Tells the physics world to read this collider again at its next query or step.
    void changed();

    Vec2 offset_{0.0f, 0.0f};
    Vec2 size_{1.0f, 1.0f};
    bool trigger_ = false;
};

}  // namespace host
