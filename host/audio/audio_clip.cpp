/*
 * Finds a clip's file by name, reads its header at load and decodes its samples later, when a
 * channel first needs them. loadClip builds the AudioClip from the file's bytes, and
 * channels::play asks it for deviceChunk. The decoded chunk belongs to one device generation and
 * is made anew after the device is reopened.
 */
#include "host/audio/audio_clip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "host/audio/audio_device.hpp"
#include "host/bundle/bundle_format.hpp"
#include "host/log.hpp"

namespace host {

AudioClip::AudioClip(std::string name, audio::ClipInfo info, Bytes file)
    : name_(std::move(name)), info_(info), file_(std::move(file)) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::deviceChunk() {
    if (!audio::hasDevice()) return nullptr;
    const int generation = audio::deviceGeneration();
    // A failed decode is remembered as null for this generation, so it isn't tried again on each
    // play. Open devices count from 1, so the initial 0 never matches.
    if (chunkDevice_ == generation) return chunk_;
    // Decoded for an earlier device, whose format may differ.
    if (chunk_) Mix_FreeChunk(chunk_);
    chunkDevice_ = generation;
    // The stream reads file_ in place; the final 1 closes the stream and leaves the bytes alone.
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1);
    if (!chunk_) logWarning("audio clip \"" + name_ + "\" cannot be decoded: " + Mix_GetError());
    return chunk_;
}

namespace audio {

Result<std::shared_ptr<AudioClip>> loadClip(std::string_view name) {
    using R = Result<std::shared_ptr<AudioClip>>;
    const std::string given(name);
    if (!bundle::isSafeBundlePath(given))
        return R::failure("audio clip name \"" + given + "\" is not allowed");
    const std::string base = files::contentFolder() + kAudioFolder + given;
    const std::string lower = bundle::toLower(given);
    const bool hasExtension = lower.ends_with(".wav") || lower.ends_with(".ogg");
    const std::string candidates[] = {hasExtension ? base : base + ".wav", hasExtension ? "" : base + ".ogg"};
    for (const std::string& path : candidates) {
        if (path.empty() || !files::exists(path)) continue;
        auto bytes = files::read(path);
        // The first existing file decides: an unreadable .wav fails without trying the .ogg.
        if (!bytes) return R::failure("audio clip \"" + given + "\": " + bytes.error());
        auto info = readClipInfo(bytes.value());
        if (!info) return R::failure("audio clip \"" + given + "\": " + info.error());
        return std::make_shared<AudioClip>(given, info.value(), std::move(bytes).value());
    }
    return R::failure("audio clip \"" + given + "\" is not in " + kAudioFolder);
}

std::shared_ptr<AudioClip> loadClipOrWarn(std::string_view name) {
    auto clip = loadClip(name);
    if (!clip) {
        logWarning(clip.error());
        return nullptr;
    }
    return clip.value();
}

}  // namespace audio
}  // namespace host
