#pragma once
// A player that plays while it carries something (a record player with a record, a dock with a phone).
#include "items/place/music/MusicPlayerItem.hpp"

class MusicPlayerAItem : public MusicPlayerItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A live attach starts the music (again, from a twin's position); a place being rebuilt stays silent.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    // The last item taken off stops it.
    void ReleaseAttachItem(BaseItem* item) override;
};
