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

enum class PictureFormat { Png, Jpeg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// Larger pictures are refused before decoding, so a small hostile file cannot claim gigabytes.
constexpr int kMaxPictureSide = 4096;

// Reads format and size from the header without decoding: only PNG and JPEG (told apart by their leading
// bytes) of at most kMaxPictureSide on each side pass.
Result<PictureInfo> inspectPicture(const Bytes& bytes);
// Checks as inspectPicture does, then decodes.
Result<Picture> decodePicture(const Bytes& bytes);

}  // namespace host::net
