/*
 * The base TouchUp runs first, so parentItem then tells whether a character holds the mask: if one
 * does, it breathes and needBack is cleared, otherwise PutBackPlaceItem sends it home and
 * AfterFrameStep carries the return on frame by frame.
 */
#include "items/medical/emergency/BreathingMachineItem.hpp"

#include <string>

#include "core/constants/AudioConst.hpp"
#include "items/characters/CharacterItem.hpp"

void BreathingMachineItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
}

void BreathingMachineItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void BreathingMachineItem::OnReleaseAttachItem(BaseItem* oldParent) {
    HadRopeItem::OnReleaseAttachItem(oldParent);
    RemoveAudioPlayer();
}

void BreathingMachineItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    if (dynamic_cast<CharacterItem*>(parentItem.get())) {
        PlayAudio(std::string(AudioConst::BREATHING_MACHINE), false);
        needBack = false;
    } else {
        PutBackPlaceItem();
    }
}
