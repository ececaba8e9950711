#pragma once
// Floats up and down about where it was created: a sine, or a straight rise and fall.
#include "host/core/component.hpp"
#include "host/core/math.hpp"

class FloatObject final : public host::Copyable<FloatObject> {
  public:
    enum class FloatType : int { Normal = 0, Sine = 1 };

    FloatType floatType = FloatType::Normal;
    float height = 1.0f;
    float speed = 5.0f;

    FloatObject() : Copyable(host::Calls::AfterFrame) {}

  protected:
    void onCreate() override;
    void onAfterFrame() override;

  private:
    host::Vec3 originalPoint{};
    float timer1 = 0.0f;
};
