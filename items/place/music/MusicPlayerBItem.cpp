/*
 * Starts and stops the music by whether parentItem is a character, and also stops it when the
 * layer becomes the storage box. The base method runs first in these overrides and the test
 * follows.
 */
#include "items/place/music/MusicPlayerBItem.hpp"

#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"

namespace {

bool IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

}  // namespace

void MusicPlayerBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void MusicPlayerBItem::OnAttachItemComplete(bool updatePosition) {
    MusicPlayerItem::OnAttachItemComplete(updatePosition);
    if (!updatePosition && IsCharacter(parentItem.get())) PlayMusic();
}

void MusicPlayerBItem::OnReleaseAttachItem(BaseItem* oldParent) {
    MusicPlayerItem::OnReleaseAttachItem(oldParent);
    // Tests the present parent, not oldParent, so a player that still has a character as its
    // parent plays on.
    if (!IsCharacter(parentItem.get())) StopMusic();
}

void MusicPlayerBItem::SetLayer(int layer, int mapId) {
    MusicPlayerItem::SetLayer(layer, mapId);
    if (layer == GameConst::LAYER_STORAGE_BOX) StopMusic();
}
