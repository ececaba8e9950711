/*
 * Steps a looping voice through the row's dragSound list, with musicIndex as the record of what
 * plays. Init and QuicklyTouch set the index and call PlayMusic, which brings it into range and
 * then starts the track or removes the voice and the effect. The drag overrides ask IsPlaying and
 * pass on to the base while no track plays.
 */
#include "items/place/music/SpeakerItem.hpp"

#include <string>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"

namespace {

constexpr float MUSIC_EFFECT_Z = -0.0004f;
constexpr int MUSIC_EFFECT_SORT = 0;

}  // namespace

void SpeakerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    musicIndex = archiveData ? archiveData->state : 0;
    PlayMusic();
}

void SpeakerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    ++musicIndex;
    PlayMusic();
    AudioManager::Instance().PlaySound("sound_btn_1", 0);
}

void SpeakerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(musicIndex));
}

void SpeakerItem::PlayMusic() {
    const ItemData* row = itemData();
    if (!row || !row->dragSound) return;
    const std::vector<std::string>& tracks = *row->dragSound;
    // The step after the last track wraps here: with three tracks a tap at 3 makes 4, which
    // becomes 0, off. A saved index beyond the end of the list ends the same way.
    if (musicIndex < 0 || musicIndex > static_cast<int>(tracks.size())) musicIndex = 0;
    if (musicIndex == 0) {
        RemoveAudioPlayer();
        BaseItem::StopDragEffect();
        return;
    }
    BaseItem::PlayDragEffect(MUSIC_EFFECT_Z, MUSIC_EFFECT_SORT);
    // A voice the speaker already has is reused as it is; a new one does not fade with distance.
    std::shared_ptr<AudioPlayer> voice = audioPlayer ? audioPlayer : GetAudioPlayer(false);
    // musicIndex counts tracks from 1, and the zero case has returned above, so the subtraction
    // stays inside the list.
    AudioManager::Instance().PlayAudio(tracks[static_cast<std::size_t>(musicIndex - 1)], true, voice);
}

bool SpeakerItem::IsPlaying() const {
    const ItemData* row = itemData();
    return row && row->dragSound && musicIndex >= 1 && musicIndex <= static_cast<int>(row->dragSound->size());
}

void SpeakerItem::PlayDragSound() {
    if (!IsPlaying()) BaseItem::PlayDragSound();
}

void SpeakerItem::StopDragSound() {
    if (!IsPlaying()) BaseItem::StopDragSound();
}

void SpeakerItem::StopDragEffect() {
    if (!IsPlaying()) BaseItem::StopDragEffect();
}
