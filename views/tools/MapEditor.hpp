#pragma once
// A keyboard camera tool for laying out the town: the arrow keys move the main camera at 2 units per
// second, one direction per frame (left before right before up before down). No code attaches it.
#include "host/core/component.hpp"

class MapEditor final : public host::Copyable<MapEditor> {
  public:
    static constexpr float MOVE_SPEED = 2.0f;

    MapEditor() : Copyable(host::Calls::Frame) {}

  protected:
    void onFrame() override;
};
