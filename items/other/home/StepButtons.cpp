/*
 * Turns the index of the pressed button into a signed step.
 */
#include "items/other/home/StepButtons.hpp"

namespace {
constexpr int DOWN_BUTTON = 0;
constexpr int UP_BUTTON = 1;
}  // namespace

void StepButtons::Init(host::Transform* down, host::Transform* up) {
    // The order must match DOWN_BUTTON and UP_BUTTON, or the steps swap direction.
    buttons_.Init({down, up});
}

int StepButtons::Press(host::World& world, host::Vec2 point) {
    switch (buttons_.Press(world, point)) {
        case DOWN_BUTTON:
            return -1;
        case UP_BUTTON:
            return 1;
        default:
            return 0;
    }
}
