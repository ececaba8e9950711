#pragma once
// The two door boxes of a two-door model (its first two box colliders) and the shapes they take open and
// closed (the children "OpenLeft", "OpenRight", "CloseLeft", "CloseRight" of the model).
#include <string_view>

#include "host/core/object.hpp"
#include "host/physics/box_collider.hpp"

class DoorBoxes {
  public:
    // Finds the boxes and shapes under model; fewer than two boxes logs errorText and leaves the shapes
    // unapplied.
    void Find(host::Transform* model, std::string_view errorText);
    void TakeOpen();
    void TakeClose();

    host::Handle<host::BoxCollider> leftDoorBox;
    host::Handle<host::BoxCollider> rightDoorBox;
    host::Handle<host::Transform> openLeft;
    host::Handle<host::Transform> openRight;
    host::Handle<host::Transform> closeLeft;
    host::Handle<host::Transform> closeRight;
};
