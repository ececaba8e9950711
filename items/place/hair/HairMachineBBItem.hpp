#pragma once
// The hood of the two-piece styling machine: any press on it styles the seated character with the
// hairstyle and colour its control panel shows. Until a panel links itself, a press only wobbles it.
#include <memory>

#include "items/place/hair/HairHoodItem.hpp"

class HairMachineBAItem;

class HairMachineBBItem : public HairHoodItem {
  public:
    static constexpr float UP_POSITION = 7.5f;
    static constexpr float DOWN_POSITION = 4.84f;

    host::Handle<HairMachineBAItem> compA;

    HairMachineBBItem() : HairHoodItem(UP_POSITION, DOWN_POSITION) {}

    // The hood is never picked up: a press starts it.
    void TouchDown(TouchEventData& touchEventData) override;

    void SetCompA(HairMachineBAItem* item);
    // Passed to the linked panel's preview; nothing while none is linked.
    void SetHairColor(Color32 color);

  protected:
    void ApplyLook(CharacterItem& character) override;
};
