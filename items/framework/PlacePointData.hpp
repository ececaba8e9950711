#pragma once
// The result of a placement probe: whether a point was found, and where (world).
#include "host/core/math.hpp"

class PlacePointData {
  public:
    bool result = false;
    host::Vec2 position;

    PlacePointData() = default;
    PlacePointData(bool result, host::Vec2 position) : result(result), position(position) {}
};
