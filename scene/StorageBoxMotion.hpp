#pragma once
// The storage box's after-frame motion as single steps on plain numbers: its column following a finger,
// springing back into its resting range, and the box sliding open or shut. The place scene keeps the
// state and applies the results to the box.
class StorageBoxMotion {
  public:
    StorageBoxMotion() = delete;

    // The slide speed (units of offset per second) and the offsets when open and shut.
    static constexpr float sbMoveSpeed = 4.0f;
    static constexpr float sbOpenX = 2.0f;
    static constexpr float sbCloseX = 0.0f;
    // The column closes the gap to the finger at this many seconds of distance.
    static constexpr float FOLLOW_GAP_TIME = 0.03f;
    // The spring-back blends this fraction of the gap per second and snaps within the tolerance.
    static constexpr float ELASTIC_RATE = 5.0f;
    static constexpr float ELASTIC_SNAP = 0.005f;

    // One frame of the spring-back of y towards target; true when it snapped onto the target.
    static bool Elastic(float& y, float target, float dt);
    // One frame of the column following the finger: v is the signed speed of this frame; true when y
    // reached the target (then y is the target).
    static bool Follow(float& y, float target, float dt, float& v);
    // One frame of the slide of the offset; true when it reached the open or shut end (then it is there).
    static bool Slide(float& difValX, bool opening, float dt);
};
