#pragma once
// The sound device. Headless runs never open it: sources then keep time without making a sound.
#include <cstdint>
#include <memory>

#include "host/result.hpp"

struct Mix_Chunk;

namespace host {
class AudioClip;

namespace audio {

// Opens the default output (44.1 kHz stereo) through SDL2_mixer.
Status startDevice();
void stopDevice();
bool hasDevice();
// Changes each time a device opens, so clips know when to decode again.
int deviceGeneration();

// The channel side of audio sources. `owner` identifies the source; a channel that another source took
// since is left alone.
namespace channels {
// Plays from `offset` seconds; looping replays from the start. Returns the channel or -1.
int play(std::shared_ptr<AudioClip> clip, double offset, bool loop, float volume, std::uint64_t owner);
void halt(int channel, std::uint64_t owner);
void setVolume(int channel, std::uint64_t owner, float volume);
bool owns(int channel, std::uint64_t owner);
}  // namespace channels

}  // namespace audio
}  // namespace host
