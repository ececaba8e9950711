#pragma once
// An axis-aligned box in world units.
#include "host/core/math.hpp"

namespace host {

struct Bounds {
    Vec3 center{};
    Vec3 size{};
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    bool empty() const { return size.x <= 0.0f && size.y <= 0.0f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace host
