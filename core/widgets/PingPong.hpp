#pragma once
// The rise-and-fall of the floating and pulsing widgets: t = timer mod 1, 2t up to 0.5, then 2(1 - t).
#include <cmath>

inline float PingPongPercent(float timer) {
    const float t = timer - std::floor(timer);
    return t <= 0.5f ? 2.0f * t : 2.0f * (1.0f - t);
}
