#pragma once
// A hinge: pins a point of this object's Rigidbody to another body (or to the world) and lets it turn.
#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/math.hpp"
#include "host/physics/physics_slot.hpp"

namespace host {

class Rigidbody;

// Needs a Rigidbody on its own object. The connected anchor is worked out when the hinge is built
// (on creation, when the connected body changes and when it is switched on), so the pieces stay where
// they are at that moment. Without a connected body the anchor is pinned to its world point.
class HingeJoint final : public Copyable<HingeJoint>, public PhysicsSlot {
  public:
    HingeJoint() : Copyable(Calls::None) {}
    HingeJoint(const HingeJoint& other);

    // Null when the hinge is pinned to the world.
    Handle<Rigidbody> connectedBody() const;
    void setConnectedBody(Rigidbody* body);
    // The Rigidbody of that object, looked up when the hinge is built (templates name an object whose
    // body may not be made yet).
    void setConnectedObject(Object* object);
    // The pin in this object's local space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);

    // Switching off releases the bodies; switching on builds the hinge anew at the current positions
    // (Component::setEnabled works too, from the next physics step).
    void setJointEnabled(bool enabled);
    // True while the physics world holds a built hinge for it.
    bool built() const;

  protected:
    void onCreate() override;
    void onDestroy() override;
    void onObjectChanged() override;
    void remapAfterCopy(const CopyMap& map) override;

  private:
    void rebuild();

    Handle<Rigidbody> connected_;
    Handle<Object> connectedObject_;
    Vec2 anchor_{0.0f, 0.0f};
};

}  // namespace host
