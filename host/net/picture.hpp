#pragma once
// Pictures from downloaded bytes: PNG or JPEG decoded into RGBA pixels.
#include <cstdint>
#include <vector>

#include "host/files.hpp"
#include "host/result.hpp"

namespace host::net {

// Pixels as R, G, B, A bytes, top row first, rows packed (width * 4 bytes each).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Larger pictures are refused before decoding, so a small hostile file cannot claim gigabytes.
constexpr int kMaxPictureSide = 4096;

// Only PNG and JPEG are accepted, told apart by their leading bytes.
Result<Picture> decodePicture(const Bytes& bytes);

}  // namespace host::net
