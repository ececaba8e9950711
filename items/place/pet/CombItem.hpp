#pragma once
// The pet's comb: held over a messy pet for 1 s it combs it clean. Of overlapping pets it combs the one
// nearest the viewer; moving to another pet starts the second again.
#include <memory>

#include "items/framework/BaseItem.hpp"

class CombItem : public BaseItem {
  public:
    // The pet contact being combed; empty when none.
    ColliderData targetColl;
    // Seconds on that contact.
    float collTimer = 0.0f;

    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;

  private:
    void ResetTargetAnimal();
    // The pet contact nearest the viewer, the first of equals; empty when none.
    ColliderData NearestPet() const;
};
