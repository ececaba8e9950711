#include "core/util/MathUtil.hpp"

#include <cmath>

float MathUtil::GetCurveValue(float val) {
    const float v = std::fmod(val, 4.0f);
    if (v <= 1.0f) return v;
    if (v <= 3.0f) return 2.0f - v;
    return v - 4.0f;
}
