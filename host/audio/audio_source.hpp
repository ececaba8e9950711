#pragma once
// An audio source on a scene object: one clip, played once or looping, with volume and mute.
// Playback time is frame time: a source plays for its clip's length whether or not a device is open,
// so headless runs behave exactly like runs with sound.
#include <memory>

#include "host/audio/audio_clip.hpp"
#include "host/core/component.hpp"

namespace host {

class AudioSource final : public Copyable<AudioSource> {
  public:
    AudioSource() : Copyable(Calls::None) {}
    // A copy takes the settings and the clip, not the playback.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the source and rewinds it; null clears the clip (silence).
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // 0..1 (clamped).
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Starts playing when the component starts (a template's "playOnAwake").
    bool playOnStart() const { return playOnStart_; }
    void setPlayOnStart(bool play) { playOnStart_ = play; }

    // From the time set with setTime (0 otherwise); restarts a playing source. Nothing without a clip.
    void play();
    // Stops and rewinds.
    void stop();
    bool isPlaying() const;

    // Seconds into the clip; 0 when stopped (unless set since).
    double time() const;
    // Refused (and logged as a warning) when the time is not a number, negative, or not before the clip's
    // end; the source then goes on unchanged.
    Status setTime(double seconds);
    // Seconds; 0 without a clip.
    double clipLength() const { return clip_ ? clip_->length() : 0.0; }

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    double now() const;
    double elapsed() const;
    std::uint64_t ownerId() const;
    void startFrom(double offset);
    void haltDevice();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnStart_ = false;

    bool playing_ = false;
    double startedAt_ = 0.0;
    double startOffset_ = 0.0;
    double pendingTime_ = 0.0;
    int channel_ = -1;
    // Counts starts, so a late loop restart of an earlier start does nothing.
    std::uint32_t playSerial_ = 0;
};

}  // namespace host
