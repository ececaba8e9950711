/*
 * After the base handling, plays one sound per touch begun; null and characters stay silent.
 */
#include "items/place/shop/ItemScannerItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "items/characters/CharacterItem.hpp"

void ItemScannerItem::OnOtherItemTriggerEnter(BaseItem* item) {
    BaseItem::OnOtherItemTriggerEnter(item);
    if (!item || dynamic_cast<CharacterItem*>(item)) return;
    AudioManager::Instance().PlaySound(AudioConst::DI, 0);
}
