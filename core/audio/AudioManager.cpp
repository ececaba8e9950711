/*
 * Plays music, one-shot sounds and owner voices through audio sources added to the main camera's
 * object. Names are resolved to clips through one cache, which Clear empties. PlaySound picks
 * among a fixed ring of voices by itself, while an item first gets a voice from CreateAudioPlayer,
 * then passes it to PlayAudio and StopAudio, and ends with RemoveAudio. UpdateAudioPlayers sets
 * the volume of playing 3D owner voices from their distance to the camera. Sources are held by
 * handles that may be empty, so they are tested before use.
 */
#include "core/audio/AudioManager.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace {

// Cuts white space at both ends, so " hit\n" and "hit" share one clip and one repeat time. A name
// of nothing but white space becomes empty, which the callers treat as no request.
std::string Trimmed(std::string_view name) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = name.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = name.find_last_not_of(kSpace);
    return std::string(name.substr(first, last - first + 1));
}

double Now() {
    host::World* world = host::World::current();
    // Without a current world the time is 0.
    return world ? world->time().time : 0.0;
}

// Play from the start (or stop when playing is switched off).
void Start(host::AudioSource& source, bool enabled) {
    if (enabled) {
        source.play();
    } else {
        source.stop();
    }
}

}  // namespace

AudioManager::AudioManager() : Singleton() {
    name = "AudioManager";
    TakeMainCamera();
}

void AudioManager::ClearLaunchState() {
    // Clear has to come first: it reaches the old sources through the handles that the next lines
    // drop.
    Clear();
    musicName.clear();
    playTimes.clear();
    soundsPlayers = {};
    curSoundsPlayerIndex = 0;
    musicPlayer.reset();
    TakeMainCamera();
}

void AudioManager::TakeMainCamera() {
    camera = host::Camera::main();
    // Without a main camera the voices stay without sources, and later play requests make no
    // sound.
    if (!camera) return;
    host::AudioSource* music = AddSource();
    music->setLoop(true);
    musicPlayer = music;
    for (AudioPlayer& player : soundsPlayers) player.source = AddSource();
}

host::AudioSource* AudioManager::AddSource() const {
    host::Camera* cam = camera.get();
    return cam ? cam->object().addComponent<host::AudioSource>() : nullptr;
}

std::shared_ptr<host::AudioClip> AudioManager::LoadAudioClip(const std::string& clipName) {
    auto it = clips.find(clipName);
    if (it != clips.end()) return it->second;
    host::Result<std::shared_ptr<host::AudioClip>> loaded = host::audio::loadClip(clipName);
    std::shared_ptr<host::AudioClip> clip = loaded ? loaded.value() : nullptr;
    if (!clip) host::logError("无法找到该音频文件：" + clipName);
    clips.emplace(clipName, clip);
    return clip;
}

void AudioManager::PlayMusic(std::string_view musicClipName) {
    // Stored before any check, so it names the last track asked for even if that track cannot be
    // loaded or played.
    musicName = std::string(musicClipName);
    host::AudioSource* music = musicPlayer.get();
    // Asking for the track that is already playing leaves it undisturbed; if it has stopped, it
    // starts again without a new clip lookup.
    if (music && music->clip() && music->clip()->name() == musicName) {
        if (!music->isPlaying()) Start(*music, playMusic);
        return;
    }
    std::shared_ptr<host::AudioClip> clip = LoadAudioClip(musicName);
    if (!clip || !music) return;
    if (music->clip() != clip) music->setClip(clip);
    Start(*music, playMusic);
}

void AudioManager::StopMusic() {
    if (host::AudioSource* music = musicPlayer.get()) music->stop();
}

void AudioManager::PlaySound(std::string_view soundName, int priority) {
    const std::string trimmed = Trimmed(soundName);
    if (trimmed.empty() || !playSound) return;
    const double now = Now();
    auto last = playTimes.find(trimmed);
    // A refused request does not move the stored time. After a sound accepted at 10.00, one at
    // 10.05 is refused, but one at 10.11 passes, since 0.11 is measured from 10.00.
    if (last != playTimes.end() && now - last->second <= REPEAT_GUARD) return;
    // Recorded before a voice is chosen: a request dropped for want of a voice still counts for the guard.
    playTimes[trimmed] = now;
    std::shared_ptr<host::AudioClip> clip = LoadAudioClip(trimmed);
    if (!clip) return;
    // The search begins after the voice used last and ends with that voice: from index 12 it tries
    // 13, 0, 1 and so on up to 12. If no voice can be taken, the sound is dropped.
    for (int step = 1; step <= SOUNDS_PLAYER_NUM; ++step) {
        const int index = (curSoundsPlayerIndex + step) % SOUNDS_PLAYER_NUM;
        AudioPlayer& player = soundsPlayers[static_cast<std::size_t>(index)];
        host::AudioSource* source = player.source.get();
        // Only a voice still playing something of higher priority is passed over. A request of
        // priority 5 cuts off a playing 5, while a request of priority 3 does not.
        if (source && source->clip() && source->isPlaying() && player.priority > priority) continue;
        curSoundsPlayerIndex = index;
        player.priority = priority;
        if (source) {
            source->setClip(clip);
            Start(*source, playSound);
        }
        return;
    }
}

std::shared_ptr<AudioPlayer> AudioManager::CreateAudioPlayer(host::Transform* owner, bool is3DAudio) {
    for (const std::shared_ptr<AudioPlayer>& player : audioSources) {
        if (player->inUse) continue;
        player->inUse = true;
        player->owner = owner;
        player->is3DAudio = is3DAudio;
        if (is3DAudio && player->source) player->source->setVolume(1.0f);
        return player;
    }
    auto player = std::make_shared<AudioPlayer>();
    player->source = AddSource();
    // A new 3D voice stays silent until the next fade step gives it its volume.
    if (is3DAudio && player->source) player->source->setVolume(0.0f);
    player->owner = owner;
    player->inUse = true;
    player->is3DAudio = is3DAudio;
    audioSources.push_back(player);
    return player;
}

bool AudioManager::Holds(const std::shared_ptr<AudioPlayer>& player) const {
    return std::find(audioSources.begin(), audioSources.end(), player) != audioSources.end();
}

void AudioManager::PlayAudio(std::string_view audioName, bool isLoop,
                             const std::shared_ptr<AudioPlayer>& player) {
    const std::string trimmed = Trimmed(audioName);
    if (trimmed.empty() || !playSound) return;
    std::shared_ptr<host::AudioClip> clip = LoadAudioClip(trimmed);
    // An item may still hold a voice that was freed or cleared away; the flag and the list lookup
    // keep such a voice from starting again.
    if (!clip || !player || !player->inUse || !Holds(player)) return;
    host::AudioSource* source = player->source.get();
    if (!source) return;
    source->setClip(clip);
    source->setLoop(isLoop);
    Start(*source, playSound);
}

void AudioManager::StopAudio(const std::shared_ptr<AudioPlayer>& player) {
    if (player && player->source) player->source->stop();
}

void AudioManager::RemoveAudio(const std::shared_ptr<AudioPlayer>& player) {
    if (!player || !player->source) return;
    player->inUse = false;
    // A cleared clip silences the voice and rewinds it.
    player->source->setClip(nullptr);
    player->owner.reset();
    // The size counts voices in use as well as free ones. With 16 in the list this voice is
    // removed and its source destroyed; with 15 it stays for reuse.
    if (audioSources.size() <= static_cast<std::size_t>(AUDIO_PLAYER_NUM)) return;
    audioSources.erase(std::remove(audioSources.begin(), audioSources.end(), player), audioSources.end());
    player->source->destroyNow();
}

float AudioManager::DistanceVolume(float distance) {
    // Written as a negated comparison so that a distance that is not a number also gives silence.
    // A distance of 10 gives 1 - 0.5 * 0.5 = 0.75, and 20 gives 0.
    if (!(distance <= AUDIO_RANGE)) return 0.0f;
    const float ratio = distance / AUDIO_RANGE;
    return 1.0f - ratio * ratio;
}

void AudioManager::UpdateAudioPlayers(float x) {
    for (const std::shared_ptr<AudioPlayer>& player : audioSources) {
        host::AudioSource* source = player->source.get();
        host::Transform* owner = player->owner.get();
        if (!player->is3DAudio || !player->inUse || !source || !owner || !source->isPlaying()) continue;
        // The voice is silenced but not stopped, so it is heard again, further on in its clip,
        // once the owner is active.
        if (!owner->activeInHierarchy()) {
            source->setVolume(0.0f);
            continue;
        }
        source->setVolume(DistanceVolume(std::fabs(x - owner->position().x)));
    }
}

void AudioManager::IsMute(bool val) {
    if (host::AudioSource* music = musicPlayer.get()) music->setMute(val);
    for (AudioPlayer& player : soundsPlayers) {
        if (player.source) player.source->setMute(val);
    }
    for (const std::shared_ptr<AudioPlayer>& player : audioSources) {
        if (player->source) player->source->setMute(val);
    }
}

// The music and one-shot sources survive without a clip, while owner voices lose their sources for
// good. Emptying the cache also forgets names that were not found, so the next request looks for
// them again. `musicName` and the repeat times stay.
void AudioManager::Clear() {
    if (host::AudioSource* music = musicPlayer.get()) music->setClip(nullptr);
    for (AudioPlayer& player : soundsPlayers) {
        if (player.source) player.source->setClip(nullptr);
    }
    clips.clear();
    for (auto it = audioSources.rbegin(); it != audioSources.rend(); ++it) {
        AudioPlayer& player = **it;
        if (host::AudioSource* source = player.source.get()) {
            source->setClip(nullptr);
            source->destroyNow();
        }
        // Items that still hold the voice see a free one without a source: their requests do nothing.
        player.inUse = false;
        player.owner.reset();
    }
    audioSources.clear();
}
