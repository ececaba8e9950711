#pragma once
// A player that plays while a character holds it (a portable radio).
#include "items/place/music/MusicPlayerItem.hpp"

class MusicPlayerBItem : public MusicPlayerItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Given to a character it plays; a place being rebuilt stays silent.
    void OnAttachItemComplete(bool updatePosition) override;
    // Taken from the character it stops.
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    // Into the storage box it stops.
    void SetLayer(int layer, int mapId) override;
};
