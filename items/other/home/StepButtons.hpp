#pragma once
// Two buttons inside a device that step a value by one: the first steps it down, the second up. They go on
// the button layer (15) and show "Down" while pressed.
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "items/framework/ItemButtons.hpp"

class StepButtons {
  public:
    void Init(host::Transform* down, host::Transform* up);
    // -1 or +1 for the button under the finger (shown pressed), 0 when it presses neither.
    int Press(host::World& world, host::Vec2 point);
    // Both buttons back up.
    void Release() { buttons_.Release(); }

  private:
    ItemButtons buttons_;
};
