#pragma once
// Trigger contacts as behaviours receive them.
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

namespace host {

class BoxCollider;

// One side's view of a trigger contact that started or ended. The other side is described as it was
// when the contact changed, so an exit still names the layer of a collider destroyed meanwhile.
struct Contact {
    // The collider of the receiving side (on the receiver's object or below it).
    Handle<BoxCollider> collider;
    // The other participant; may read as absent in an exit when it was destroyed.
    Handle<BoxCollider> other;
    Handle<Object> otherObject;
    Handle<Object> otherParent;
    int otherLayer = 0;
};

// Implemented by components that want trigger contacts (beside Component, as a second base). Contacts
// of a collider reach the receivers on its object and on each ancestor up to the object that holds the
// nearest Rigidbody (the collider's own object when there is none). Both participants are told. Every
// enter is followed by exactly one exit, unless the receiver itself is gone by then.
class ContactReceiver {
  public:
    virtual ~ContactReceiver() = default;
    virtual void onContactEnter(const Contact& contact) {}
    virtual void onContactExit(const Contact& contact) {}
};

}  // namespace host
