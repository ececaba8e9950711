#pragma once
// What the two incubators share: the count of an egg's hatching time (the egg row's scriptParams in
// seconds, 60 when none) shown as minutes:seconds on the displays "Hour" and "Minute", the light that
// pulses while it counts, and the rule that only pet eggs go in, from above the place point.
#include "core/anim/SpriteAssets.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DigitDisplay.hpp"
#include "items/other/pets/PetEggItem.hpp"

template <class Base>
class Incubation : public Base {
  public:
    // Seconds left; 0 when idle.
    float incubateTimer = 0.0f;
    // The whole seconds last shown.
    int lastUpdateNum = -1;
    host::Handle<host::Transform> hour;
    host::Handle<host::Transform> minute;
    host::Handle<SpriteAssets> spriteAssets;
    host::Handle<PetEggItem> targetItem;
    host::Handle<host::Transform> placePoint;
    host::Handle<host::SpriteRenderer> incubatorLight;
    float lightAphaAnimTimer = 0.0f;
    int hourVal = 0;
    int minuteVal = 0;

    // Nothing below the place point.
    bool CanPlaceOnPoint(BaseItem* item) override;
    // Only pet eggs.
    bool CanPlaceItem(BaseItem* item) override;
    // Two digits of num on the display "Hour" or "Minute".
    void SetNumber(int num, host::Transform* numTrans);

  protected:
    // The displays under displayRoot, the digits, the place point and the back mask's light; shows 00:00.
    void FindParts(host::Transform* displayRoot);
    // The full time of egg counted from now, the light on; without an egg idle, the light off.
    void SetIncubatorTimer(PetEggItem* egg);
    // One frame of the count; true when it has just ended (the light is then off).
    bool StepCount(float dt);
    void UpdateTime(float time);
    void ShowLight(bool val);

  private:
    // The digits of "Hour" and "Minute", looked up once.
    DigitDisplay hourDigits_;
    DigitDisplay minuteDigits_;
};
