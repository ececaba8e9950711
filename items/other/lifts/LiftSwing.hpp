#pragma once
// The one-second step of the platform lifts: the timer runs to 1, which ends the step.

// Advances the step by dt and gives its progress from 0 to 1.
inline float AdvanceLiftStep(bool& isPlayAnim, float& animTimer, float dt) {
    animTimer += dt;
    if (animTimer >= 1.0f) {
        animTimer = 1.0f;
        isPlayAnim = false;
    }
    return animTimer;
}

inline float LiftBlend(float from, float to, float t) {
    return from + (to - from) * t;
}
