#pragma once
// Small numeric helpers.
class MathUtil {
  public:
    MathUtil() = delete;

    // A triangle wave of period 4 and amplitude 1: 0 -> 0, 1 -> 1, 2 -> 0, 3 -> -1, 4 -> 0. The remainder
    // keeps the sign of val, so every negative val returns its remainder in (-4, 0] unchanged.
    static float GetCurveValue(float val);
};
