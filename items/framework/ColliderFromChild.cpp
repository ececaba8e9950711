/*
 * Copies the box shape of a child onto an item's own collider, checking both colliders before the
 * first write so that a failed call leaves nothing half changed.
 */
#include "items/framework/ColliderFromChild.hpp"

bool ColliderFromChild::Take(host::BoxCollider* own, const host::Transform* child, bool addChildPosition) {
    const host::BoxCollider* source = child ? child->getComponent<host::BoxCollider>() : nullptr;
    if (!own || !source) return false;
    const host::Vec2 offset = source->offset();
    // With a source offset of (1, 2) and the child at local (3, 0), this gives (4, 2) when the
    // position is added and (1, 2) otherwise.
    own->setOffset(addChildPosition ? offset + child->localPosition().xy() : offset);
    own->setSize(source->size());
    return true;
}

bool ColliderFromChild::TakeSizeAtChild(host::BoxCollider* own, const host::Transform* child) {
    const host::BoxCollider* source = child ? child->getComponent<host::BoxCollider>() : nullptr;
    if (!own || !source) return false;
    own->setOffset(child->localPosition().xy());
    own->setSize(source->size());
    return true;
}
