#pragma once
// Pulses its scale: up by `range` of its first scale and back, once per 1 / speed seconds.
#include "host/core/component.hpp"
#include "host/core/math.hpp"

class ZoomInOutObject final : public host::Copyable<ZoomInOutObject> {
  public:
    float speed = 1.0f;
    float range = 0.0f;
    host::Vec3 originalScale{1.0f, 1.0f, 1.0f};

    ZoomInOutObject() : Copyable(host::Calls::AfterFrame) {}

  protected:
    void onStart() override;
    void onAfterFrame() override;

  private:
    float timer1 = 0.0f;
};
