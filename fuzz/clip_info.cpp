// Feeds the audio clip header reader arbitrary files (RIFF/WAVE and Ogg are told apart by their first bytes).
#include <cstdint>
#include <span>

#include "host/audio/clip_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto info = host::audio::readClipInfo(std::span<const std::uint8_t>(data, size));
    if (info && (info->sampleRate <= 0 || info->channels <= 0 || !(info->length() >= 0.0))) __builtin_trap();
    return 0;
}
