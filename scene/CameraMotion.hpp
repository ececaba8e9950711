#pragma once
// The camera's after-frame motion as single steps on plain numbers: the capped follow of a dragging
// finger, the glide after a fling, and the edge scroll of an item held near a screen side. The place
// scene keeps the state, chooses the step and moves the camera.
class CameraMotion {
  public:
    CameraMotion() = delete;

    // The follow speed cap, world units per second.
    static constexpr float MAX_CAMERA_MOVE_V = 80.0f;
    // The follow closes the gap to its target at this many seconds of distance.
    static constexpr float FOLLOW_GAP_TIME = 0.03f;
    // A release above this follow speed lets the camera glide on.
    static constexpr float FLING_MIN_V = 15.0f;
    // Below this the glide loses one unit per frame on top of its decay; below the stop speed it ends.
    static constexpr float GLIDE_SLOW_V = 20.0f;
    static constexpr float GLIDE_STOP_V = 2.0f;
    // Edge scroll: pixels of depth into the edge area per unit of speed.
    static constexpr float EDGE_PIXELS_PER_V = 25.0f;

    // Signed speed from x towards target: the gap over FOLLOW_GAP_TIME, capped; 0 on the target.
    static float FollowSpeed(float x, float target);
    // Whether a follow step at speed v that ended at newX has passed the target (always for v = 0).
    static bool FollowPassed(float v, float target, float newX);
    // One frame of a glide: the speed decays and slows; false when the glide ends (v is then 0 and the
    // camera stays where it is this frame).
    static bool Glide(float& v, float dt);
    // Edge scroll of an item held at screen x: true with the signed speed when the finger is in the left
    // area, or in the right area while the box is shut; false where the camera stops.
    static bool EdgeScroll(float screenX, float minArea, float maxArea, float screenWidth, bool boxOpen,
                           float& v);
};
