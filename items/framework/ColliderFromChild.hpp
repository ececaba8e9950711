#pragma once
// An item whose look is one of several children takes the shown child's collider shape.
#include "host/core/object.hpp"
#include "host/physics/box_collider.hpp"

class ColliderFromChild {
  public:
    ColliderFromChild() = delete;

    // own takes the offset and size of child's box collider; with addChildPosition the offset also gets
    // the child's local position (for a collider kept in the child's own space). False, own unchanged,
    // when either collider is missing.
    static bool Take(host::BoxCollider* own, const host::Transform* child, bool addChildPosition);
    // own takes the size of child's box collider and, as its offset, the child's local position (a look
    // drawn about its own place). False, own unchanged, when either collider is missing.
    static bool TakeSizeAtChild(host::BoxCollider* own, const host::Transform* child);
};
