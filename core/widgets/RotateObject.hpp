#pragma once
// Turns at a constant rate about z: clockwise (`isLeft`) or the other way.
#include "host/core/component.hpp"

class RotateObject final : public host::Copyable<RotateObject> {
  public:
    bool isLeft = false;
    // Degrees per second.
    float speed = 5.0f;

    RotateObject() : Copyable(host::Calls::AfterFrame) {}

  protected:
    void onAfterFrame() override;

  private:
    float angle = 0.0f;
};
