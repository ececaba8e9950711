#pragma once
// The destination buttons of a vehicle: the children of its "Btns", each named by the number of the place
// it goes to, found by a point query at the finger on the buttons' layer (15).
#include "host/core/math.hpp"
#include "host/core/object.hpp"

namespace PlaceButtons {

// Every button goes on the buttons' layer.
void Init(host::Transform* btns);
// The place number of the button under the finger; -1 off the buttons or on a button whose name is no
// number.
int PlaceAt(host::World& world, host::Vec2 point, const host::Transform* btns);
// The button named `id` shows "Selected" and hides "Normal", the others the reverse; -1 selects none.
void Select(const host::Transform* btns, int id);

}  // namespace PlaceButtons
