/*
 * Stateless float helpers; the angle functions work in degrees and take the signed short way from
 * DeltaAngle, then scale or cap it.
 */
#include "core/util/MathUtil.hpp"

#include <algorithm>
#include <cmath>

float MathUtil::GetCurveValue(float val) {
    const float v = std::fmod(val, 4.0f);
    if (v <= 1.0f) return v;
    if (v <= 3.0f) return 2.0f - v;
    return v - 4.0f;
}

float MathUtil::Lerp(float a, float b, float t) {
    return std::lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float MathUtil::DeltaAngle(float a, float b) {
    // The remainder lies strictly between -360 and 360, so one correction by a full turn is
    // enough: from 350 to 10 it is -340, which becomes 20.
    float delta = std::fmod(b - a, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MathUtil::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * std::clamp(t, 0.0f, 1.0f);
}

float MathUtil::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float MathUtil::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given, so the result may differ from current by whole turns: current 370
    // and target 10 give 10.
    if (std::fabs(delta) <= maxDelta) return target;
    return current + std::copysign(maxDelta, delta);
}
