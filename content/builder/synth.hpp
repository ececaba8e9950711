#pragma once
// Sounds and music made from short text descriptions (content/sounds/*.txt) as 16-bit mono WAV clips.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/result.hpp"

namespace content {

inline constexpr int kSampleRate = 22050;

// One clip to make: its name and its settings (a preset's settings overlaid by the line's own).
struct SoundSpec {
    std::string name;
    std::map<std::string, std::string> settings;
    int line = 0;
};

// Reads every "preset", sound and "music" line of a description file.
host::Result<std::vector<SoundSpec>> parseSounds(const std::string& text, const std::string& file);

// The samples of one clip; the same settings always give the same samples.
host::Result<std::vector<std::int16_t>> synthesise(const SoundSpec& spec);

std::string wavFile(const std::vector<std::int16_t>& samples);

}  // namespace content
