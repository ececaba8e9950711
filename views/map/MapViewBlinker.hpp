#pragma once
// The blink that the town map's characters, cat, sun and moon share: after a wait the "Eye" closes to a
// tenth of its height in 0.1 s and opens again in 0.1 s, then a new wait of 3 or 4 s begins.
#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class MapViewBlinker : public host::Component {
  public:
    // Parts of a blink per second: a whole blink takes 0.2 s.
    static constexpr float BLINK_SPEED = 5.0f;
    // The eye's height at the middle of a blink.
    static constexpr float CLOSED_SCALE = 0.1f;
    static constexpr int MIN_WAIT = 3;
    static constexpr int MAX_WAIT = 4;

    host::Handle<host::Transform> eye;
    float blinkTimer = 0.0f;
    bool isBlink = false;

    // The eye's height at time t (0..1) of a blink.
    static float EyeScaleAt(float t);
    // A whole number of seconds from MIN_WAIT to MAX_WAIT.
    static float RandomWait();

  protected:
    MapViewBlinker() : host::Component(host::Calls::Frame) {}
    // One frame of the blink rule.
    void Blink(float deltaTime);
};
