/*
 * Starts, seeks and stops a player's music and lines it up with a twin that is already playing.
 * PlayMusic starts the sound and the effect, asks GetCurPlayerTimer for a twin's position and
 * passes it to SetMusicProgress. A position of -1 stands for silence, and no seek follows it.
 */
#include "items/place/music/MusicPlayerItem.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

constexpr float MUSIC_EFFECT_Z = -0.0004f;
// In front of the player's front children.
constexpr int MUSIC_EFFECT_SORT = 1;
// A seek stays this far before the end of the clip.
constexpr double END_MARGIN = 0.01;

host::AudioSource* SourceOf(const std::shared_ptr<AudioPlayer>& voice) {
    return voice ? voice->source.get() : nullptr;
}

}  // namespace

void MusicPlayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void MusicPlayerItem::PlayMusic() {
    const ItemData* row = itemData();
    if (!row || !row->dragSound) return;
    // The qualified calls are needed: this class overrides the drag methods with empty bodies, so
    // plain calls would do nothing. The sound is started before the seek, which needs a source
    // with a clip.
    BaseItem::PlayDragSound();
    BaseItem::PlayDragEffect(MUSIC_EFFECT_Z, MUSIC_EFFECT_SORT);
    const float t = GetCurPlayerTimer();
    if (t >= 0.0f) SetMusicProgress(t);
}

void MusicPlayerItem::SetMusicProgress(float value) {
    host::AudioSource* source = SourceOf(audioPlayer);
    if (!source || !source->clip()) return;
    // For a 20 second clip, 30 becomes 19.99 and -2 becomes 0; a clip shorter than the margin also
    // gives 0.
    const double target =
        std::max(0.0, std::min(static_cast<double>(value), source->clipLength() - END_MARGIN));
    if (host::Status seek = source->setTime(target); !seek) Trace::Log(seek.error(), &object());
}

void MusicPlayerItem::StopMusic() {
    BaseItem::StopDragSound();
    BaseItem::StopDragEffect();
}

float MusicPlayerItem::GetCurPlayerTimer() {
    const IItemScene& scene = ItemScene();
    std::vector<BaseItem*> players;
    scene.GetItemsByScriptType(ItemScriptTypeConst::MUSIC_PLAYER_A, players);
    const float x = CompareMusicPlayer(players);
    if (x > 0.0f) return x;
    scene.GetItemsByScriptType(ItemScriptTypeConst::MUSIC_PLAYER_B, players);
    return CompareMusicPlayer(players);
}

float MusicPlayerItem::CompareMusicPlayer(const std::vector<BaseItem*>& players) {
    const ItemData* row = itemData();
    if (!row) return -1.0f;
    for (BaseItem* player : players) {
        const ItemData* other = player ? player->itemData() : nullptr;
        // The id test leaves out this player itself and others of the same configuration.
        if (!other || other->id == row->id || other->scriptParams != row->scriptParams) continue;
        auto* twin = dynamic_cast<MusicPlayerItem*>(player);
        // An item that is not a MusicPlayerItem makes the cast null and counts as silent, so the
        // search goes on.
        const float progress = twin ? twin->GetMusicProgress() : -1.0f;
        if (progress > -1.0f) return progress;
    }
    return -1.0f;
}

float MusicPlayerItem::GetMusicProgress() {
    host::AudioSource* source = SourceOf(audioPlayer);
    if (!source || !source->isPlaying()) return -1.0f;
    return static_cast<float>(source->time());
}
