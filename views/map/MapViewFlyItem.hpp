#pragma once
// Something flying over the town map (a bird, a kite): it zigzags between two x bounds, mirrored while it
// flies right, and bobs up and down between two heights. Carried by the layout; no code attaches it.
#include "host/core/component.hpp"

class MapViewFlyItem final : public host::Copyable<MapViewFlyItem> {
  public:
    float minX = -1350.0f;
    float maxX = 200.0f;
    float minY = 1400.0f;
    float maxY = 1440.0f;
    float curX = 0.0f;
    float curY = 0.0f;
    float speedX = 80.0f;
    float speedY = 20.0f;
    bool isMoveRight = false;
    bool isUp = false;

    MapViewFlyItem() : Copyable(host::Calls::Frame) {}

  protected:
    void onStart() override;
    void onFrame() override;
};
