/*
 * Maps a tween's linear progress to eased progress through a table of curves indexed by the Ease
 * value, so the table must keep the enum's order.
 */
#include "host/tween/easing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace host {
namespace {

using Curve = float (*)(float);

// Joins the in-curve and its mirror at the middle: with inQuad, 0.25 gives 0.25 * 0.5 = 0.125 and
// 0.75 gives 1 - 0.125 = 0.875.
float halves(float t, Curve in) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
}

// Indexed by Ease; out-curves mirror their in-curve.
constexpr Curve kCurves[] = {
    [](float t) { return t; },
    inQuad,
    [](float t) { return 1.0f - inQuad(1.0f - t); },
    [](float t) { return halves(t, inQuad); },
    inCubic,
    [](float t) { return 1.0f - inCubic(1.0f - t); },
    [](float t) { return halves(t, inCubic); },
    inSine,
    [](float t) { return 1.0f - inSine(1.0f - t); },
    [](float t) { return halves(t, inSine); },
    [](float t) {
        // The usual overshoot of about ten percent.
        constexpr float kOvershoot = 1.70158f;
        float u = t - 1.0f;
        return 1.0f + u * u * ((kOvershoot + 1.0f) * u + kOvershoot);
    },
};
// Catches a missing or extra curve, but not two in the wrong order.
static_assert(std::size(kCurves) == static_cast<int>(Ease::OutBack) + 1);

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Ends on exactly 1, free of the curves' rounding.
    if (t >= 1.0f) {
        return 1.0f;
    }
    return kCurves[static_cast<int>(ease)](t);
}

}  // namespace host
