#pragma once
// Small numeric helpers.
class MathUtil {
  public:
    MathUtil() = delete;

    // A triangle wave of period 4 and amplitude 1: 0 -> 0, 1 -> 1, 2 -> 0, 3 -> -1, 4 -> 0. The remainder
    // keeps the sign of val, so every negative val returns its remainder in (-4, 0] unchanged.
    static float GetCurveValue(float val);
    // From a to b by t, t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    // From angle a to angle b (degrees) by t clamped to [0, 1], the short way round; the result lies within
    // 180 of a (a + the signed difference, not wrapped to [0, 360)).
    static float LerpAngle(float a, float b, float t);
    // current moved towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // current (degrees) turned towards target by at most maxDelta the short way round, across 0/360;
    // arrives at exactly target.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The signed short way from angle a to angle b, in (-180, 180].
    static float DeltaAngle(float a, float b);
};
