#pragma once
// One twinkling star: a copy of a star template with its fade between visible and hidden.
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"

class StarData {
  public:
    host::Handle<host::Transform> trans;
    host::Handle<host::Object> obj;
    host::Handle<host::SpriteRenderer> sprite;
    // Visible, so its next fade is a fade-out.
    bool appear = true;
    // Seconds before the next fade; the fade's progress from 1 down to 0.
    float waitTime = 0.0f;
    float animTime = 0.0f;

    explicit StarData(host::Transform* star);

    // Fully visible, first fade within 20 s.
    void Init();
    void ResetWaitTime();
    void ResetAnimTime();
};
