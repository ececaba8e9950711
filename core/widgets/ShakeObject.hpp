#pragma once
// Swings to and fro about z, ±0.2 × `angle`, without pause; one swing cycle lasts 1.6 / speed seconds.
#include "host/core/component.hpp"

class ShakeObject final : public host::Copyable<ShakeObject> {
  public:
    static constexpr float CYCLE = 1.6f;

    float speed = 1.0f;
    float angle = 30.0f;

    ShakeObject() : Copyable(host::Calls::AfterFrame) {}

    // The swing at time t of the cycle, in units of `angle`.
    static float Swing(float t);

  protected:
    void onAfterFrame() override;

  private:
    float t = 0.0f;
};
