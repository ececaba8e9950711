#pragma once
// A cotton-candy machine: dragging it shows no drag effect and plays no drag sound; its row's drag effect
// and sound are its working effect and sound while a stick grows candy in it.
#include "items/framework/BaseItem.hpp"

class CottonCandyMakerItem : public BaseItem {
  public:
    void PlayDragEffect(float z, int sortType) override;
    void PlayDragSound() override;
    void StopDragEffect() override;
    // The working effect and sound on, and off.
    void PlayCottonCandyEfc();
    void StopCottonCandyEfc();
};
