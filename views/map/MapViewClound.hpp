#pragma once
// A cloud drifting leftwards across the town map's sky; past the left edge it comes back at the right edge
// with a new height and speed. A fresh map spreads its clouds over the whole sky.
#include "host/core/component.hpp"

class MapViewClound final : public host::Component {
  public:
    float minX = -2200.0f;
    float maxX = 3020.0f;
    float minY = 1200.0f;
    float maxY = 1500.0f;
    float curX = 0.0f;
    float curY = 0.0f;
    float speed = 0.0f;

    MapViewClound() : host::Component(host::Calls::Frame) {}
    // Back to the right edge with a random height in [minY, maxY] and a speed of 20 to 39 per second.
    void RandomParams();

  protected:
    void onStart() override;
    void onFrame() override;
};
