/*
 * Plays the breath once the base has finished the attachment, and only for a character parent with
 * updatePosition false.
 */
#include "items/medical/emergency/BreathingMaskItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/characters/CharacterItem.hpp"

void BreathingMaskItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    if (!updatePosition && dynamic_cast<CharacterItem*>(parentItem.get()))
        AudioManager::Instance().PlaySound(AudioConst::BREATHING_MACHINE, 0);
}
