#pragma once
// Blinks now and then: after a random wait of 3 to 7 whole seconds the object's height closes to nothing
// and opens again over 0.4 s. Runs on the fixed physics step.
#include "host/core/component.hpp"

class BlinkObject final : public host::Copyable<BlinkObject> {
  public:
    static constexpr int MIN_WAIT = 3;
    static constexpr int MAX_WAIT = 7;
    static constexpr float HALF_BLINK = 0.2f;

    BlinkObject() : Copyable(host::Calls::FixedStep) {}

    // The wait before the next blink, in whole seconds.
    float WaitTime() const { return wait; }
    bool IsBlinking() const { return isBlink; }

  protected:
    void onStart() override { NewWait(); }
    void onFixedStep() override;

  private:
    void NewWait();

    float time = 0.0f;
    float wait = 0.0f;
    bool isBlink = false;
};
