#pragma once
// The base of every panel of the operating-room screen: a behaviour on a copy of one of the screen's panel
// templates (not an item). The screen hands it the finger that touches the screen.
#include <vector>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/physics/physics_hit.hpp"

class OperationDisplayerItem;
struct TouchEventData;

namespace Operation {

class OperationComponent : public host::Component {
  public:
    // The screen that shows the panel; set right after the behaviour is added, so still empty while the
    // panel sets itself up.
    host::Handle<OperationDisplayerItem> displayer;

    virtual void TouchDown(TouchEventData& touch) {}
    virtual void TouchMove(TouchEventData& touch) {}
    virtual void TouchUp(TouchEventData& touch) {}
    // Gives back what the panel holds outside its own tree (pooled effects, a voice). The screen runs it
    // before it destroys the panel; a panel that goes any other way runs it as it goes.
    virtual void CleanUp() {}

  protected:
    // A panel with a step of its own every frame passes host::Calls::Frame.
    explicit OperationComponent(host::Calls calls = host::Calls::None) : Component(calls) {}
    void onDestroy() override { CleanUp(); }

    // What the finger presses on this panel: the front-most collider of layer 0 at its world point.
    host::Object* PressedAt(host::Vec2 point, int layer = 0);

  private:
    std::vector<host::PhysicsHit> hits_;
};

}  // namespace Operation
