#pragma once
// The sun or the moon of the town map: it blinks and its rays ("Light") turn slowly clockwise.
#include "views/map/MapViewBlinker.hpp"

class MapViewSunMoon final : public MapViewBlinker {
  public:
    // Degrees per second of the rays' turn.
    static constexpr float LIGHT_TURN_SPEED = 10.0f;

    host::Handle<host::Transform> lightTrans;
    float angle = 0.0f;

  protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};
