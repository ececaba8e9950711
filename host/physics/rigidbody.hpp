#pragma once
// A rigid body: what moves a set of colliders as one and what joints hold.
#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/physics/physics_slot.hpp"

namespace host {

enum class BodyType { Static, Kinematic, Dynamic };

// Kinematic bodies follow their object's transform (code moves them: dragged items); dynamic bodies
// fall under gravity, collide and drive their object's world position and rotation (rope segments).
// The colliders on a dynamic body's object and below it become its shape. The object holding the
// nearest Rigidbody is also where a collider's contacts stop climbing (see ContactReceiver).
class Rigidbody final : public Copyable<Rigidbody>, public PhysicsSlot {
  public:
    explicit Rigidbody(BodyType type = BodyType::Kinematic) : Copyable(Calls::None), type_(type) {}
    Rigidbody(const Rigidbody& other);

    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    // World units per second; only dynamic bodies keep what is set.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onObjectChanged() override;

  private:
    BodyType type_;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
};

}  // namespace host
