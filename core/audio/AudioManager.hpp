#pragma once
// Everything the player hears: one looping music track, one-shot sounds on fourteen voices taken in
// cyclic order, and owner voices that items keep for themselves, fading with the distance to the camera.
// Every audio source lives on the main camera's object.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/audio/AudioPlayer.hpp"
#include "core/events/Singleton.hpp"
#include "host/audio/audio_clip.hpp"
#include "host/audio/audio_source.hpp"
#include "host/core/handle.hpp"
#include "host/render/camera.hpp"

class AudioManager : public Singleton<AudioManager> {
  public:
    static constexpr int SOUNDS_PLAYER_NUM = 14;
    // Freed owner voices kept for reuse; beyond these a freed voice is destroyed.
    static constexpr int AUDIO_PLAYER_NUM = 15;
    // A sound asked for again within this many seconds plays once.
    static constexpr double REPEAT_GUARD = 0.1;
    // Owner voices beyond this horizontal distance from the camera are silent.
    static constexpr float AUDIO_RANGE = 20.0f;

    bool playMusic = true;
    bool playSound = true;
    std::string musicName;
    // The folder of the clips in the shipped content; the host's clip loader reads from it.
    static constexpr const char* pathName = host::audio::kAudioFolder;
    // Name -> clip; a missing clip stays cached as null so it is reported once.
    std::unordered_map<std::string, std::shared_ptr<host::AudioClip>> clips;
    // Trimmed sound name -> frame time at which it was last accepted.
    std::unordered_map<std::string, double> playTimes;
    // Owner voices; items hold theirs by shared reference, so a removed voice never dangles.
    std::vector<std::shared_ptr<AudioPlayer>> audioSources;
    host::Handle<host::Camera> camera;
    host::Handle<host::AudioSource> musicPlayer;
    std::array<AudioPlayer, SOUNDS_PLAYER_NUM> soundsPlayers;
    int curSoundsPlayerIndex = 0;

    // Finds the main camera and puts the music source and the one-shot voices on its object.
    AudioManager();
    // Silent, no clip, no owner voice, no sound remembered; the voices go on the current main camera.
    void ClearLaunchState() override;

    void PlayMusic(std::string_view name);
    void StopMusic();
    // One-shot sound; see the repeat guard and the voice choice in the source.
    void PlaySound(std::string_view name, int priority);
    // An owner voice for `owner`: a free one of the list, else a new one.
    std::shared_ptr<AudioPlayer> CreateAudioPlayer(host::Transform* owner, bool is3DAudio);
    void PlayAudio(std::string_view name, bool isLoop, const std::shared_ptr<AudioPlayer>& player);
    void StopAudio(const std::shared_ptr<AudioPlayer>& player);
    // Frees an owner voice; more than AUDIO_PLAYER_NUM voices and it is destroyed instead of kept.
    void RemoveAudio(const std::shared_ptr<AudioPlayer>& player);
    // Per-frame fade of the 3D owner voices; `x` is the camera's world x.
    void UpdateAudioPlayers(float x);
    void IsMute(bool val);
    // On leaving a place: silences every voice, empties the clip cache and destroys every owner voice.
    void Clear();

    // 1 - (d / 20)^2 within range, else 0.
    static float DistanceVolume(float distance);

  private:
    void TakeMainCamera();
    std::shared_ptr<host::AudioClip> LoadAudioClip(const std::string& name);
    bool Holds(const std::shared_ptr<AudioPlayer>& player) const;
    host::AudioSource* AddSource() const;
};
