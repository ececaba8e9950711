/*
 * Ties the music to childItems: a successful live attach starts it, and a release that leaves the
 * list empty stops it. The base call comes first in both methods, so the test sees the list after
 * the change.
 */
#include "items/place/music/MusicPlayerAItem.hpp"

void MusicPlayerAItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

bool MusicPlayerAItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                  bool updatePosition) {
    const bool attached = MusicPlayerItem::AttachItem(item, depthType, attachType, updatePosition);
    if (attached && !updatePosition && !childItems.empty()) PlayMusic();
    return attached;
}

void MusicPlayerAItem::ReleaseAttachItem(BaseItem* item) {
    MusicPlayerItem::ReleaseAttachItem(item);
    if (childItems.empty()) StopMusic();
}
