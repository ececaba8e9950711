#pragma once
// A waving child on the town map: both hands swing once a second and the eyes blink, the first blink at once.
#include "views/map/MapViewBlinker.hpp"

class MapViewCharacter final : public MapViewBlinker {
  public:
    // Seconds of one swing of the hands.
    static constexpr float WAVE_PERIOD = 1.0f;

    host::Handle<host::Transform> leftHand;
    host::Handle<host::Transform> rightHand;
    float animTimer = 0.0f;

    // The hands' rotations at `animTimer` (0..1): the left from -2 to +2 degrees and back, the right -9 to
    // +9.
    static float LeftHandAngle(float animTimer);
    static float RightHandAngle(float animTimer);

  protected:
    void onCreate() override;
    void onFrame() override;
};
