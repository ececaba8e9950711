/*
 * Works out a clip's format, rate, channel count and frame total from raw bytes by walking the
 * container, without decoding any sound. readClipInfo picks the reader from the leading tags, and
 * each reader returns a failure when the layout does not hold what it needs. The little-endian
 * helpers do no bounds checks, so a reader must prove the range before calling them; tagAt checks
 * its own range.
 */
#include "host/audio/clip_info.hpp"

#include <cstring>
#include <string>

namespace host::audio {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t u16At(Bytes b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t u32At(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint64_t u64At(Bytes b, std::size_t at) {
    return static_cast<std::uint64_t>(u32At(b, at)) | (static_cast<std::uint64_t>(u32At(b, at + 4)) << 32);
}
bool tagAt(Bytes b, std::size_t at, const char* tag, std::size_t length) {
    // Subtracting from the size, once it is known to be large enough, avoids the wrap-around that
    // at + length could have.
    return b.size() >= length && at <= b.size() - length && std::memcmp(b.data() + at, tag, length) == 0;
}

Result<ClipInfo> readWav(Bytes b) {
    using R = Result<ClipInfo>;
    ClipInfo info;
    std::uint32_t blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (b.size() >= 8 && at <= b.size() - 8) {
        std::uint64_t size = u32At(b, at + 4);
        std::size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (tagAt(b, at, "fmt ", 4)) {
            if (size < 16 || available < 16) return R::failure("wave format chunk is too short");
            info.channels = static_cast<int>(u16At(b, body + 2));
            // Clearing the top bit keeps the int from going negative; a rate of 0 is refused
            // later.
            info.sampleRate = static_cast<int>(u32At(b, body + 4) & 0x7FFFFFFF);
            blockAlign = u16At(b, body + 12);
            haveFormat = true;
        } else if (tagAt(b, at, "data", 4)) {
            if (!haveFormat) return R::failure("wave data comes before its format");
            // Also guards the division below: blockAlign is the bytes of one frame, so 176400
            // bytes at 4 per frame give 44100 frames.
            if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign == 0)
                return R::failure("wave format is invalid");
            // A truncated file (or a streamed header with an unknown size) holds only what is there.
            info.frames = std::min(size, available) / blockAlign;
            return info;
        }
        // Chunks are padded to an even size.
        std::uint64_t next = body + size + (size & 1);
        // A size of 5 moves on by 8 + 6 bytes. The 64-bit sum cannot wrap, so an oversized chunk
        // ends the walk here.
        if (next > b.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return R::failure("wave file has no data chunk");
}

Result<ClipInfo> readOgg(Bytes b) {
    using R = Result<ClipInfo>;
    // First page: 27-byte header, the segment table, then the Vorbis identification packet.
    if (b.size() < 27) return R::failure("ogg file too short");
    std::size_t segments = b[26];
    std::size_t packet = 27 + segments;
    if (!tagAt(b, packet, "\x01vorbis", 7) || b.size() < packet + 16)
        return R::failure("ogg stream is not Vorbis");
    std::uint32_t serial = u32At(b, 14);
    ClipInfo info;
    info.format = ClipFormat::OggVorbis;
    info.channels = b[packet + 11];
    info.sampleRate = static_cast<int>(u32At(b, packet + 12) & 0x7FFFFFFF);
    if (info.channels <= 0 || info.sampleRate <= 0) return R::failure("vorbis header is invalid");
    // The last page of the stream carries the total number of samples as its granule position; the
    // first page holds only headers.
    for (std::size_t at = b.size() - 27 + 1; at-- > 1;) {
        // The search runs backwards from the last place a 27-byte header fits and stops before
        // offset 0, the first page. Pages of other streams carry another serial.
        if (!tagAt(b, at, "OggS", 4) || u32At(b, at + 14) != serial) continue;
        std::uint64_t granule = u64At(b, at + 6);
        // All bits set means that no packet ends on this page, so an earlier page has to give the
        // total.
        if (granule == ~std::uint64_t{0}) continue;
        info.frames = granule;
        return info;
    }
    return R::failure("ogg stream has no final page");
}

}  // namespace

Result<ClipInfo> readClipInfo(std::span<const std::uint8_t> bytes) {
    if (tagAt(bytes, 0, "RIFF", 4) && tagAt(bytes, 8, "WAVE", 4)) return readWav(bytes);
    if (tagAt(bytes, 0, "OggS", 4)) return readOgg(bytes);
    return Result<ClipInfo>::failure("not a WAV or Ogg Vorbis file");
}

}  // namespace host::audio
