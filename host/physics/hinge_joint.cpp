#include "host/physics/hinge_joint.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigidbody.hpp"

namespace host {

HingeJoint::HingeJoint(const HingeJoint& other) : Copyable(other), connected_(other.connected_), anchor_(other.anchor_) {}

void HingeJoint::setConnectedBody(Rigidbody* body) {
    connected_ = Handle<Rigidbody>(body);
    rebuild();
}

void HingeJoint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    rebuild();
}

void HingeJoint::setJointEnabled(bool enabled) {
    setEnabled(enabled);
    rebuild();
}

bool HingeJoint::built() const {
    PhysicsWorld* physics = PhysicsWorld::of(object().world());
    return physics && physics->jointBuilt(*this);
}

void HingeJoint::rebuild() {
    if (slot_ == kNoSlot) return;
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->rebuildJoint(*this);
}

void HingeJoint::onCreate() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->addJoint(*this);
}

void HingeJoint::onDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->removeJoint(*this);
}

void HingeJoint::remapAfterCopy(const CopyMap& map) { map.remap(connected_); }

}  // namespace host
