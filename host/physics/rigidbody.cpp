/*
 * Keeps a rigid body's settings and passes each change to the PhysicsWorld of the object's world.
 * Creation registers the body there and destruction removes it, while object changes in between
 * only mark it for the next sync. Velocity is not stored here but read from and written to the
 * physics. In a world without physics, setters still keep their values for later reading.
 */
#include "host/physics/rigidbody.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"

namespace host {
namespace {
PhysicsWorld* physicsOf(const Component& component) {
    return PhysicsWorld::of(component.object().world());
}
}  // namespace

// PhysicsSlot is absent from this list and so default-constructed: the copy does not carry over
// the original's slot. Velocity is not copied either.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Copyable(other),
      type_(other.type_),
      gravityScale_(other.gravityScale_),
      linearDamping_(other.linearDamping_),
      angularDamping_(other.angularDamping_) {}

void Rigidbody::setType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (PhysicsWorld* physics = physicsOf(*this)) physics->bodyTypeChanged(*this);
}

Vec2 Rigidbody::velocity() const {
    PhysicsWorld* physics = physicsOf(*this);
    return physics ? physics->bodyVelocity(*this) : Vec2{};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    if (PhysicsWorld* physics = physicsOf(*this)) physics->setBodyVelocity(*this, velocity);
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (PhysicsWorld* physics = physicsOf(*this)) physics->bodySettingsChanged(*this);
}

void Rigidbody::setLinearDamping(float damping) {
    linearDamping_ = damping;
    if (PhysicsWorld* physics = physicsOf(*this)) physics->bodySettingsChanged(*this);
}

void Rigidbody::setAngularDamping(float damping) {
    angularDamping_ = damping;
    if (PhysicsWorld* physics = physicsOf(*this)) physics->bodySettingsChanged(*this);
}

void Rigidbody::onCreate() {
    watchObject();
    if (PhysicsWorld* physics = physicsOf(*this)) physics->addBody(*this);
}

void Rigidbody::onDestroy() {
    if (PhysicsWorld* physics = physicsOf(*this)) physics->removeBody(*this);
}

void Rigidbody::onObjectChanged() {
    // Without a slot the physics has no record to mark.
    if (physicsSlot() == kNoSlot) return;
    if (PhysicsWorld* physics = physicsOf(*this)) physics->bodyChanged(*this);
}

}  // namespace host
