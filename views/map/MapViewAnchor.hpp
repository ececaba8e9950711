#pragma once
// Where a town-map decoration sits: the anchored position of its UI rectangle, or its local position when
// the object has no rectangle. Every operation accepts a missing object and then does nothing.
#include "host/core/math.hpp"
#include "host/core/object.hpp"

class MapViewAnchor {
  public:
    MapViewAnchor() = delete;

    static host::Vec2 Get(const host::Object* obj);
    static void Set(host::Object* obj, float x, float y);
};
