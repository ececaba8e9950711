#pragma once
// Small audio files made in memory for the audio tests.
#include <cstdint>
#include <string>
#include <vector>

namespace host::audio::testing {

inline void putLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
}
inline void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A silent 16-bit PCM WAV of `frames` frames; an odd-sized chunk before the data tests the padding rule.
inline std::vector<std::uint8_t> makeWav(int sampleRate, int channels, std::uint32_t frames) {
    std::vector<std::uint8_t> out;
    std::uint32_t dataSize = frames * channels * 2;
    putTag(out, "RIFF");
    putLe(out, 4 + 24 + 10 + 8 + dataSize, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, channels, 2);
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    putTag(out, "LIST");
    putLe(out, 1, 4);
    out.push_back('x');
    out.push_back(0);
    putTag(out, "data");
    putLe(out, dataSize, 4);
    out.resize(out.size() + dataSize, 0);
    return out;
}

// The first and last pages of an Ogg Vorbis stream: enough for the header reader (not playable).
inline std::vector<std::uint8_t> makeOggHeaders(int sampleRate, int channels, std::uint64_t totalFrames) {
    std::vector<std::uint8_t> out;
    auto page = [&](std::uint64_t granule, const std::vector<std::uint8_t>& packet) {
        putTag(out, "OggS");
        out.push_back(0);
        out.push_back(0);
        putLe(out, granule, 8);
        putLe(out, 0x1234, 4);
        putLe(out, 0, 4);
        putLe(out, 0, 4);
        out.push_back(1);
        out.push_back(static_cast<std::uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    putLe(id, 0, 4);
    id.push_back(static_cast<std::uint8_t>(channels));
    putLe(id, sampleRate, 4);
    putLe(id, 0, 12);
    id.push_back(0xB8);
    id.push_back(1);
    page(0, id);
    page(~std::uint64_t{0}, std::vector<std::uint8_t>(20, 7));
    page(totalFrames, std::vector<std::uint8_t>(30, 9));
    return out;
}

}  // namespace host::audio::testing
