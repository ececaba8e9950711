/*
 * Adds the paper sound after the base class has handled the release of a tissue.
 */
#include "items/other/dispensers/TissueBoxItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"

void TissueBoxItem::ReleaseAttachItem(BaseItem* item) {
    CreateItemBoxItem::ReleaseAttachItem(item);
    AudioManager::Instance().PlaySound(AudioConst::PAPER, 0);
}
