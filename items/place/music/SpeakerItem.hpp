#pragma once
// A loudspeaker: each tap steps to its next track (the row's dragSound entries) and, after the last, off.
// The track plays looping on the item's own voice with the row's drag effect beside it.
#include <memory>

#include "items/framework/BaseItem.hpp"

class SpeakerItem : public BaseItem {
  public:
    // 0 off; k plays dragSound[k - 1]. Saved, so the place comes back with its track playing.
    int musicIndex = 0;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touchEventData) override;
    void PackData(JsonValue& obj) override;
    // While a track plays, carrying the speaker leaves its voice and its effect to the track, so the music
    // goes on through the drag and after the speaker is put down.
    void PlayDragSound() override;
    void StopDragSound() override;
    void StopDragEffect() override;

    void PlayMusic();

  private:
    bool IsPlaying() const;
};
