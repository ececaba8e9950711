#pragma once
// The moving parts of a spring ride: each part keeps its local position of the ride's set-up and is moved
// by an offset from it; the spring stretches along y. Missing parts are skipped.
#include <array>

#include "host/core/handle.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"

class RideParts {
  public:
    static constexpr int MAX_PARTS = 4;

    // Notes the part and its current local position; parts past MAX_PARTS are ignored.
    void Add(host::Transform* part);
    // Every part at its set-up local position plus the offset.
    void Offset(float x, float y);
    // The spring's local scale becomes (1, y, 1).
    static void SetSpringScaleY(host::Transform* spring, float y);

  private:
    std::array<host::Handle<host::Transform>, MAX_PARTS> parts_;
    std::array<host::Vec3, MAX_PARTS> origins_{};
    int count_ = 0;
};
