#pragma once
// The estate car: a destination button in its cabin sends it off with everything inside (which carries
// the car's rider place id). From the home it drives away first; elsewhere the place changes after a
// short wait. Arriving anywhere but the home it drives in from the left edge.
#include <array>
#include <memory>

#include "items/other/vehicles/ParkedVehicleItem.hpp"

class EstateCarContainerItem;

class EstateCarItem : public ParkedVehicleItem {
  public:
    static constexpr float SPEED = 2.0f;

    // The departure's target x: entry 1 in the salon, entry 0 everywhere else.
    std::array<float, 4> moveDists{62.0f, 0.0f, 0.0f, 0.0f};
    bool isPlayAnim = false;
    host::Handle<EstateCarContainerItem> container;

    EstateCarItem();

    void AfterFrameStep() override;

    void PlayArrival() override { PlayMoveAnim(true); }

    // Leaves for that place; a number that is no place is refused with the error sound.
    void StartMove(int sceneId);
    void PlayMoveAnim(bool isMoveBack);

  private:
    void SetCabinMoving(bool moving);
};
