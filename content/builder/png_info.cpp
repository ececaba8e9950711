/*
 * Reads a PNG's pixel size from its first 24 bytes, without decoding any image data.
 */
#include "content/builder/png_info.hpp"

#include <cstring>

namespace content {

bool readPngSize(std::span<const std::uint8_t> png, PngSize& out) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of type, then two
    // 4-byte sizes.
    if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
                                (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]));
    };
    out.width = be32(16);
    out.height = be32(20);
    return out.width > 0 && out.height > 0;
}

}  // namespace content
