/*
 * A press on the resting hood starts a run when a panel is linked and the wobble when none is;
 * HairHoodItem then drives the run and calls back for the look.
 */
#include "items/place/hair/HairMachineBBItem.hpp"

#include "items/place/hair/HairMachineBAItem.hpp"
#include "items/place/hair/HairStyle.hpp"

void HairMachineBBItem::TouchDown(TouchEventData&) {
    if (state != State::Static) return;
    if (compA) {
        StartRun();
    } else {
        StartError();
    }
    SetBtnConfirmState(true);
}

void HairMachineBBItem::SetCompA(HairMachineBAItem* item) {
    compA = item;
}

void HairMachineBBItem::SetHairColor(Color32 color) {
    if (HairMachineBAItem* panel = compA.get()) panel->SetHairColor(color);
}

void HairMachineBBItem::ApplyLook(CharacterItem& character) {
    HairMachineBAItem* panel = compA.get();
    if (!panel) return;
    // What the panel shows at this moment: its buttons answer during the run too.
    if (HairStyle::Give(character, panel->GetHairId(), *this)) character.SetHairColor(panel->hairColor);
}
