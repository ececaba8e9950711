// Feeds the downloaded-picture reader arbitrary bytes: the header check, then the decode of what passes it.
#include <cstdint>

#include "host/net/picture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const host::Bytes bytes(data, data + size);
    auto info = host::net::inspectPicture(bytes);
    if (!info) return 0;
    auto picture = host::net::decodePicture(bytes);
    if (!picture) return 0;
    if (picture->width <= 0 || picture->height <= 0 || picture->width > host::net::kMaxPictureSide ||
        picture->height > host::net::kMaxPictureSide ||
        picture->rgba.size() != static_cast<std::size_t>(picture->width) * picture->height * 4)
        __builtin_trap();
    return 0;
}
