#pragma once
// A medical screen's readouts as the child shows them: wandering two-digit numbers drawn on the displays
// "Num1", "Num2" ... of the screen object, and its heart trace "ECG". Starting draws fresh numbers and runs
// the trace; stopping shows zeros and rests the trace. Missing displays or digit sprites draw nothing.
#include <initializer_list>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/core/random.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "items/medical/screens/HeartTrace.hpp"
#include "items/medical/screens/WanderingReadouts.hpp"

class ReadoutScreen {
  public:
    ReadoutScreen(WanderingReadouts::Rule rule, std::initializer_list<WanderingReadouts::StartRange> starts);

    // The displays and the trace under screen, the digit sprites "0" to "9" of spriteAssets; a missing
    // display is logged.
    void Find(host::Transform* screen, const SpriteAssets* spriteAssets);
    void Start(host::Random& random);
    void Stop();
    // One frame of a running screen: the numbers step at their period and are redrawn then.
    void Advance(float deltaTime, host::Random& random);
    void Draw();

    WanderingReadouts readouts;
    HeartTrace trace;

  private:
    std::vector<DigitDisplay> displays;
};
