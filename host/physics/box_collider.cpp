/*
 * Holds a collider's shape and trigger flag and reports changes to the PhysicsWorld of its
 * object's world. The collider joins that world in onCreate and leaves it in onDestroy. In
 * between, the setters report through changed() and changes of the object through
 * onObjectChanged(); both do nothing while there is no physics slot.
 */
#include "host/physics/box_collider.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"

namespace host {

// The PhysicsSlot base is left out on purpose of the list: it starts at its default, so a copy
// does not share the source's slot.
BoxCollider::BoxCollider(const BoxCollider& other)
    : Copyable(other), offset_(other.offset_), size_(other.size_), trigger_(other.trigger_) {}

void BoxCollider::setOffset(Vec2 offset) {
    offset_ = offset;
    changed();
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    changed();
}

void BoxCollider::setTrigger(bool trigger) {
    trigger_ = trigger;
    changed();
}

void BoxCollider::copyShapeFrom(const BoxCollider& source) {
    offset_ = source.offset_;
    size_ = source.size_;
    changed();
}

void BoxCollider::changed() {
    // Not yet in a physics world: it is read in full when it joins one.
    if (physicsSlot() == kNoSlot) return;
    object().world().noteChange();
    onObjectChanged();
}

int BoxCollider::layer() const {
    return object().layer();
}

void BoxCollider::onCreate() {
    watchObject();
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->addCollider(*this);
}

void BoxCollider::onDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->removeCollider(*this);
}

void BoxCollider::onObjectChanged() {
    if (physicsSlot() == kNoSlot) return;
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->colliderChanged(*this);
}

}  // namespace host
