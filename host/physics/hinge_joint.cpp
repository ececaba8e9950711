/*
 * Stores a hinge's anchor and what it connects to, and has the PhysicsWorld build, rebuild or drop
 * the joint. The connection is either a body or an object whose Rigidbody is looked up on request.
 * Setters end in rebuild(), which does nothing without a physics slot, so values can be set before
 * the hinge joins in onCreate.
 */
#include "host/physics/hinge_joint.hpp"

#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigidbody.hpp"

namespace host {

HingeJoint::HingeJoint(const HingeJoint& other)
    : Copyable(other),
      connected_(other.connected_),
      connectedObject_(other.connectedObject_),
      anchor_(other.anchor_) {}

Handle<Rigidbody> HingeJoint::connectedBody() const {
    if (connected_) return connected_;
    Object* object = connectedObject_.get();
    return Handle<Rigidbody>(object ? object->getComponent<Rigidbody>() : nullptr);
}

void HingeJoint::setConnectedBody(Rigidbody* body) {
    connected_ = Handle<Rigidbody>(body);
    // Cleared so that an earlier object cannot take over in connectedBody() once connected_ reads
    // as absent.
    connectedObject_.reset();
    rebuild();
}

void HingeJoint::setConnectedObject(Object* object) {
    // Cleared because connectedBody() prefers connected_, which would hide the new object.
    connected_.reset();
    connectedObject_ = Handle<Object>(object);
    rebuild();
}

void HingeJoint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    rebuild();
}

void HingeJoint::setJointEnabled(bool enabled) {
    // The flag changes before the rebuild, so the physics world sees the new state.
    setEnabled(enabled);
    rebuild();
}

bool HingeJoint::built() const {
    PhysicsWorld* physics = PhysicsWorld::of(object().world());
    return physics && physics->jointBuilt(*this);
}

void HingeJoint::rebuild() {
    if (physicsSlot() == kNoSlot) return;
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->rebuildJoint(*this);
}

void HingeJoint::onCreate() {
    watchObject();
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->addJoint(*this);
}

void HingeJoint::onDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->removeJoint(*this);
}

void HingeJoint::onObjectChanged() {
    if (physicsSlot() == kNoSlot) return;
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->jointChanged(*this);
}

// The copy constructor took both handles unchanged, so until this runs they name the source's
// targets.
void HingeJoint::remapAfterCopy(const CopyMap& map) {
    map.remap(connected_);
    map.remap(connectedObject_);
}

}  // namespace host
