#include "host/physics/box_collider.hpp"

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/physics_world.hpp"

namespace host {

BoxCollider::BoxCollider(const BoxCollider& other)
    : Copyable(other), offset_(other.offset_), size_(other.size_), trigger_(other.trigger_) {}

void BoxCollider::copyShapeFrom(const BoxCollider& source) {
    offset_ = source.offset_;
    size_ = source.size_;
}

int BoxCollider::layer() const { return object().layer(); }

void BoxCollider::onCreate() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->addCollider(*this);
}

void BoxCollider::onDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::of(object().world())) physics->removeCollider(*this);
}

}  // namespace host
