/*
 * Checks PNG and JPEG bytes by hand, then lets SDL_image decode them. inspectPicture finds the
 * format from the leading bytes, reads the size from the header and tests it against the limit,
 * and for PNG also walks the chunks. decodePicture runs that inspection first, so bytes that fail
 * it do not reach a decoder, then converts the result to tightly packed RGBA rows.
 */
#include "host/net/picture.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace host::net {
namespace {

struct Size {
    int width = 0;
    int height = 0;
};

std::optional<PictureFormat> formatOf(const Bytes& bytes) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0)
        return PictureFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureFormat::Jpeg;
    return std::nullopt;
}

// Does no bounds check: the caller must know that at + count lies within bytes. The bytes 0x01
// 0x02 give 0x0102, or 258.
std::uint32_t bigEndian(const Bytes& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

// Every chunk (length, type, data, CRC) lies inside the file, up to IEND. The PNG decoder spins on a chunk
// whose length runs past the end of the bytes, so such a file never reaches it.
bool pngChunksFit(const Bytes& bytes) {
    // Chunks start after the 8-byte signature, and 12 is the length, type and CRC fields together.
    // The loop condition also keeps size - at - 12 from wrapping below zero. An IHDR of 13 data
    // bytes moves at from 8 to 33.
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > 0x7FFFFFFF || length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

// The IHDR chunk always comes first: width and height at bytes 16 and 20.
Size pngSize(const Bytes& bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return {};
    std::uint32_t width = bigEndian(bytes, 16, 4);
    std::uint32_t height = bigEndian(bytes, 20, 4);
    // Larger values would not fit an int. The empty Size returned here is 0x0, which
    // inspectPicture reports as a damaged header.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Walks the marker segments up to the first start-of-frame, which holds height then width.
Size jpegSize(const Bytes& bytes) {
    // Skips the two-byte start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return {};
        std::uint8_t marker = bytes[at + 1];
        // Extra 0xFF bytes may pad the space before a marker, so step over one and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        std::size_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie in the same range but are not frame headers, so their bytes must not
        // be read as a size.
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) return {};
            return {static_cast<int>(bigEndian(bytes, at + 7, 2)),
                    static_cast<int>(bigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) return {};
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 puts the next one at 20.
        at += 2 + length;
    }
    return {};
}

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

Result<PictureInfo> inspectPicture(const Bytes& bytes) {
    std::optional<PictureFormat> format = formatOf(bytes);
    if (!format) return Result<PictureInfo>::failure("not a PNG or JPEG picture");
    Size size = *format == PictureFormat::Png ? pngSize(bytes) : jpegSize(bytes);
    if (size.width <= 0 || size.height <= 0) return Result<PictureInfo>::failure("picture header is damaged");
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide) {
        return Result<PictureInfo>::failure("picture of " + std::to_string(size.width) + "x" +
                                            std::to_string(size.height) + " is too large");
    }
    if (*format == PictureFormat::Png && !pngChunksFit(bytes)) {
        return Result<PictureInfo>::failure("picture is cut short or damaged");
    }
    return PictureInfo{*format, size.width, size.height};
}

Result<Picture> decodePicture(const Bytes& bytes) {
    Result<PictureInfo> info = inspectPicture(bytes);
    if (!info) return Result<Picture>::failure(info.error());
    std::unique_ptr<SDL_RWops, RwDeleter> rw(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return Result<Picture>::failure(SDL_GetError());
    // These loaders leave the stream open, so rw remains the owner and closes it.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> decoded(
        info->format == PictureFormat::Png ? IMG_LoadPNG_RW(rw.get()) : IMG_LoadJPG_RW(rw.get()));
    if (!decoded) return Result<Picture>::failure(std::string("picture does not decode: ") + IMG_GetError());
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Result<Picture>::failure(SDL_GetError());
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(rowBytes * rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Picture has
    // no padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(picture.rgba.data() + row * rowBytes,
                    source + static_cast<std::size_t>(row) * rgba->pitch, rowBytes);
    }
    return picture;
}

}  // namespace host::net
