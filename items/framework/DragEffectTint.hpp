#pragma once
// The sprays' drag effect (the hair dye, the face spray, the car spray): every particle under the effect
// starts in a colour drawn between the row's colour and white.
#include "core/config/Color32.hpp"
#include "host/core/object.hpp"

class DragEffectTint {
  public:
    DragEffectTint() = delete;

    // Nothing for a missing effect.
    static void Apply(host::Transform* efc, Color32 color);
};
