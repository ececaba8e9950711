/*
 * Owns the one mixer device and hands out its channels to callers, who identify themselves by an
 * owner number. startDevice opens SDL audio and SDL_mixer, channels::play puts a clip on a free
 * channel, and halt and setVolume act only when owns confirms the caller. Slot n of the channel
 * list describes mixer channel n, and grow changes both together.
 */
#include "host/audio/audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/audio/audio_clip.hpp"

namespace host::audio {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMoreChannels = 16;

struct Channel {
    // Released slots return to 0, so a caller needs another id to be told apart from them.
    std::uint64_t owner = 0;
    // Keeps the samples alive while the channel may still read them.
    std::shared_ptr<AudioClip> clip;
    // A chunk that starts part-way into the clip's samples (a seek); it does not own them.
    Mix_Chunk* view = nullptr;
};

struct Device {
    bool open = false;
    // Goes up with each successful open and isn't reset on stop, so a clip can tell that its chunk
    // was decoded for an earlier device.
    int generation = 0;
    int frequency = 0;
    int frameBytes = 0;
    std::vector<Channel> channels;
};

Device& device() {
    static Device d;
    return d;
}

// Needs a halted or finished channel: dropping the clip may free samples that the mixer would
// still be reading.
void release(Channel& channel) {
    if (channel.view) Mix_FreeChunk(channel.view);
    channel = Channel{};
}

void grow(Device& d, int count) {
    Mix_AllocateChannels(count);
    d.channels.resize(static_cast<std::size_t>(count));
}

}  // namespace

Status startDevice() {
    Device& d = device();
    if (d.open) return {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Status::failure(std::string("no audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Status::failure("no audio device: " + error);
    }
    int channels = 0;
    Uint16 format = 0;
    // The device may open with another format than the one asked for; 16-bit stereo gives 2 * 16 /
    // 8 = 4 bytes per frame.
    Mix_QuerySpec(&d.frequency, &format, &channels);
    d.frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    grow(d, kFirstChannels);
    d.open = true;
    ++d.generation;
    return {};
}

void stopDevice() {
    Device& d = device();
    if (!d.open) return;
    // Halting first ends all reading, so the views and clips can then be let go.
    Mix_HaltChannel(-1);
    for (Channel& channel : d.channels) release(channel);
    d.channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

bool hasDevice() {
    return device().open;
}
int deviceGeneration() {
    return device().generation;
}

namespace channels {

int play(std::shared_ptr<AudioClip> clip, double offset, bool loop, float volume, std::uint64_t owner) {
    Device& d = device();
    Mix_Chunk* samples = d.open && clip ? clip->deviceChunk() : nullptr;
    if (!samples || d.frameBytes <= 0) return -1;
    Mix_Chunk* view = nullptr;
    if (offset > 0.0) {
        // Rounds to whole frames before turning into bytes, or left and right could swap: 0.5 s at
        // 44100 Hz and 4 bytes per frame is 22050 * 4 = 88200.
        std::uint64_t skip = static_cast<std::uint64_t>(std::floor(offset * d.frequency)) * d.frameBytes;
        if (skip >= samples->alen) return -1;
        view = Mix_QuickLoad_RAW(samples->abuf + skip, static_cast<Uint32>(samples->alen - skip));
        if (!view) return -1;
    }
    // A seek plays the rest once; the source restarts the loop from the beginning when it ends.
    const int loops = loop && !view ? -1 : 0;
    int channel = Mix_PlayChannel(-1, view ? view : samples, loops);
    if (channel < 0) {
        // With no free channel the first 32 become 48, and the start is tried once more.
        grow(d, static_cast<int>(d.channels.size()) + kMoreChannels);
        channel = Mix_PlayChannel(-1, view ? view : samples, loops);
    }
    if (channel < 0 || channel >= static_cast<int>(d.channels.size())) {
        if (channel >= 0) Mix_HaltChannel(channel);
        if (view) Mix_FreeChunk(view);
        return -1;
    }
    Channel& slot = d.channels[static_cast<std::size_t>(channel)];
    // The channel was free, so its earlier view is no longer read.
    release(slot);
    slot.owner = owner;
    slot.clip = std::move(clip);
    slot.view = view;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    return channel;
}

// Channel numbers are reused after a sound ends, so a late call with an old number must not touch
// the new owner's sound. A finished sound keeps its owner until the slot is released.
bool owns(int channel, std::uint64_t owner) {
    Device& d = device();
    return d.open && channel >= 0 && channel < static_cast<int>(d.channels.size()) &&
           d.channels[static_cast<std::size_t>(channel)].owner == owner;
}

void halt(int channel, std::uint64_t owner) {
    if (!owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    release(device().channels[static_cast<std::size_t>(channel)]);
}

void setVolume(int channel, std::uint64_t owner, float volume) {
    if (owns(channel, owner)) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace channels
}  // namespace host::audio
