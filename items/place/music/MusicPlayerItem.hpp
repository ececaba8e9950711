#pragma once
// The base of the players that play while something is on them or while a character holds them. A player
// plays a random track of its row's dragSound on its own voice; one that starts while a twin (another
// configuration with the same scriptParams) plays joins the twin's position in the music.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"

class MusicPlayerItem : public BaseItem {
  public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Picking a player up or putting it down never touches its music, and a press is silent.
    void PlayDragSound() override {}
    void PlayDragEffect(float z, int sortType) override {}
    void StopDragSound() override {}
    void StopDragEffect() override {}
    void PlayClickSound() override {}

    virtual void PlayMusic();
    // Seeks to value seconds (at most just before the clip's end); a refused seek is logged and the music
    // plays on from where it was.
    virtual void SetMusicProgress(float value);
    virtual void StopMusic();

    // The position of the first playing twin, players of script type 213 first; -1 when none plays.
    float GetCurPlayerTimer();
    // The first playing twin's position among players; -1 when none plays.
    float CompareMusicPlayer(const std::vector<BaseItem*>& players);
    // Seconds into the track; -1 while silent.
    float GetMusicProgress();
};
