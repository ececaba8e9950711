/*
 * Finds components with `dynamic_cast` over each object's component list, so asking for a base
 * class also finds its subclasses. The parent search climbs from this object to its root, while
 * the child searches recurse depth first in child order. Returned pointers are borrowed; the
 * object keeps ownership.
 */
#pragma once
// The component templates of Object and Component (they need both classes complete).
#include "host/core/component.hpp"
#include "host/core/object.hpp"

namespace host {

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component subclass");
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
void Object::getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (T* found = o->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void Object::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Appends without clearing `out`, so one vector can gather results from several trees.
    getComponents<T>(out);
    for (const auto& child : children_) child->getComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace host
