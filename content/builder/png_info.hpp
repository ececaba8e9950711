#pragma once
// The pixel size of a PNG, read from its header.
#include <cstdint>
#include <span>

namespace content {

struct PngSize {
    int width = 0;
    int height = 0;
};

// False when the bytes do not start like a PNG.
bool readPngSize(std::span<const std::uint8_t> png, PngSize& out);

}  // namespace content
