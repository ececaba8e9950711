/*
 * Keeps playback as arithmetic on the world's clock: a start records the clock and an offset, and
 * the position and the end are derived from these whenever they are asked for. The device is only
 * told about starts, halts and volume, so its channel follows the clock and never drives it. Play,
 * a seek during playback and a loop change all go through startFrom, which halts the old channel,
 * resets the clock and bumps the serial that disarms earlier loop restarts.
 */
#include "host/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_device.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace host {
namespace {

// After a seek into a looping clip the device plays the rest once; this starts the loop proper when the
// rest has run out (frame time, like everything else about the source).
Routine restartLoop(Handle<AudioSource> source, std::uint32_t serial, double wait,
                    std::function<void(AudioSource&, std::uint32_t)> restart) {
    co_await seconds(wait);
    // The handle is looked up only after the wait, so a source that is gone by then is skipped.
    if (AudioSource* s = source.get()) restart(*s, serial);
}

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Copyable(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_),
      playOnStart_(other.playOnStart_) {}

double AudioSource::now() const {
    return object().world().time().time;
}

double AudioSource::elapsed() const {
    return startOffset_ + (now() - startedAt_);
}

std::uint64_t AudioSource::ownerId() const {
    return (static_cast<std::uint64_t>(slotIndex()) << 32) | detail::generationOf(*this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    if (!isPlaying()) {
        loop_ = loop;
        return;
    }
    // The position must be read while the old flag still stands. For a 10 s clip that has looped
    // for 23 s it is 3; with the flag already cleared the clip would count as ended and the
    // pending time would come back instead.
    double at = time();
    loop_ = loop;
    startFrom(at);
}

void AudioSource::setVolume(float volume) {
    // NaN compares false with both bounds, so clamp alone would let it through.
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    audio::channels::setVolume(channel_, ownerId(), mute_ ? 0.0f : volume_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    audio::channels::setVolume(channel_, ownerId(), mute_ ? 0.0f : volume_);
}

void AudioSource::play() {
    if (!clip_) return;
    double from = pendingTime_;
    pendingTime_ = 0.0;
    startFrom(from);
}

void AudioSource::stop() {
    haltDevice();
    playing_ = false;
    pendingTime_ = 0.0;
}

bool AudioSource::isPlaying() const {
    // A single play ends just by the clock reaching the length. The length test for loops also
    // keeps time() from taking a remainder by zero.
    return playing_ && clip_ && (loop_ ? clip_->length() > 0.0 : elapsed() < clip_->length());
}

double AudioSource::time() const {
    if (!isPlaying()) return pendingTime_;
    double at = elapsed();
    return loop_ ? std::fmod(at, clip_->length()) : at;
}

Status AudioSource::setTime(double seconds) {
    const double length = clipLength();
    // Without a clip the length is 0, so only a seek to 0 passes.
    const bool good = std::isfinite(seconds) && seconds >= 0.0 && (seconds == 0.0 || seconds < length);
    if (!good) {
        std::string message = "audio source on \"" + object().name() + "\": cannot seek to " +
                              std::to_string(seconds) + " s of clip \"" + (clip_ ? clip_->name() : "") +
                              "\" (" + std::to_string(length) + " s)";
        logWarning(message);
        return Status::failure(message);
    }
    if (isPlaying()) {
        startFrom(seconds);
    } else {
        pendingTime_ = seconds;
    }
    return {};
}

void AudioSource::startFrom(double offset) {
    haltDevice();
    playing_ = true;
    startedAt_ = now();
    startOffset_ = offset;
    const std::uint32_t serial = ++playSerial_;
    if (!audio::hasDevice()) return;
    channel_ = audio::channels::play(clip_, offset, loop_, mute_ ? 0.0f : volume_, ownerId());
    if (loop_ && offset > 0.0 && channel_ >= 0) {
        // After a seek to 7 s in a 10 s clip the wait is 3 s. The restart leaves startedAt_ alone,
        // as time() wraps to 0 at that same moment.
        startRoutine(restartLoop(Handle<AudioSource>(this), serial, clip_->length() - offset,
                                 [](AudioSource& source, std::uint32_t started) {
                                     if (source.playSerial_ != started || !source.isPlaying()) return;
                                     source.haltDevice();
                                     source.channel_ = audio::channels::play(
                                         source.clip_, 0.0, true, source.mute_ ? 0.0f : source.volume_,
                                         source.ownerId());
                                 }));
    }
}

void AudioSource::haltDevice() {
    if (channel_ >= 0) audio::channels::halt(channel_, ownerId());
    channel_ = -1;
}

void AudioSource::onStart() {
    if (playOnStart_ && clip_) play();
}

void AudioSource::onDestroy() {
    haltDevice();
}

}  // namespace host
