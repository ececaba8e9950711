#pragma once
// What an audio file's header tells without decoding it: enough to know a clip's length with no device.
#include <cstdint>
#include <span>

#include "host/result.hpp"

namespace host::audio {

enum class ClipFormat { Wav, OggVorbis };

struct ClipInfo {
    ClipFormat format = ClipFormat::Wav;
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
    // Seconds.
    double length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// RIFF/WAVE (any sample format; the length comes from the data chunk) or Ogg Vorbis (the length comes
// from the last page's granule position). Never reads outside `bytes`.
Result<ClipInfo> readClipInfo(std::span<const std::uint8_t> bytes);

}  // namespace host::audio
