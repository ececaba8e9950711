/*
 * Turns picture bytes into textures, either at full size or shrunk to fit a box. Both overloads
 * inspect the bytes before decoding. The full-size one gives PNG to Texture::decodePng and JPEG to
 * fromRgb24, and the boxed one calls it when the picture already fits. Otherwise the boxed one
 * decodes to RGBA, averages the pixels down and builds the texture from an SDL surface.
 */
#include "host/net/picture_texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "host/net/picture.hpp"

namespace host::net {

Result<std::shared_ptr<Texture>> pictureTexture(const Bytes& bytes, std::string name) {
    using Made = Result<std::shared_ptr<Texture>>;
    Result<PictureInfo> info = inspectPicture(bytes);
    if (!info) return Made::failure(info.error());
    if (info->format == PictureFormat::Png) return Texture::decodePng(bytes, std::move(name));
    Result<Picture> picture = decodePicture(bytes);
    if (!picture) return Made::failure(picture.error());
    // JPEG has no alpha: keep the colour bytes only.
    Bytes rgb(static_cast<std::size_t>(picture->width) * picture->height * 3);
    // Drops every fourth byte: pixel 2 goes from offsets 8 to 10 in rgba to offsets 6 to 8 in rgb.
    for (std::size_t pixel = 0, count = rgb.size() / 3; pixel < count; ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgb[pixel * 3 + channel] = picture->rgba[pixel * 4 + channel];
    }
    return Texture::fromRgb24(picture->width, picture->height, rgb, RowOrder::TopFirst, std::move(name));
}

namespace {

// Each target pixel is the average of the source pixels it covers.
Picture shrunk(const Picture& source, int width, int height) {
    Picture out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        // Bands meet without gaps or overlap when shrinking: 5 source rows into 2 give rows 0 to 1
        // and 2 to 4. Taking at least y0 + 1 keeps a band from being empty, so count below cannot
        // be zero.
        const int y0 = y * source.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * source.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * source.width / width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row =
                    &source.rgba[(static_cast<std::size_t>(sy) * source.width + x0) * 4];
                for (int sx = x0; sx < x1; ++sx, row += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += row[c];
            }
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
            std::uint8_t* pixel = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return out;
}

}  // namespace

Result<std::shared_ptr<Texture>> pictureTexture(const Bytes& bytes, std::string name, int maxWidth,
                                                int maxHeight) {
    using Made = Result<std::shared_ptr<Texture>>;
    Result<PictureInfo> info = inspectPicture(bytes);
    if (!info) return Made::failure(info.error());
    // A box side of zero or less is treated as 1, which keeps the scale above zero.
    maxWidth = std::max(maxWidth, 1);
    maxHeight = std::max(maxHeight, 1);
    if (info->width <= maxWidth && info->height <= maxHeight) return pictureTexture(bytes, std::move(name));
    Result<Picture> picture = decodePicture(bytes);
    if (!picture) return Made::failure(picture.error());
    // The smaller ratio keeps the proportions and fits both sides: 1024x512 into 256x256 gives
    // 0.25 and so 256x128.
    const double scale = std::min(static_cast<double>(maxWidth) / picture->width,
                                  static_cast<double>(maxHeight) / picture->height);
    // Truncation can reach 0 on a very thin picture: 4096x8 into 256x256 scales the height to 0.5,
    // which becomes 0 and is raised to 1.
    const int width = std::max(1, static_cast<int>(picture->width * scale));
    const int height = std::max(1, static_cast<int>(picture->height * scale));
    const Picture small = shrunk(*picture, width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Made::failure(std::string("no surface for a picture: ") + SDL_GetError());
    // RGBA32 has the same byte order as Picture, so whole rows can be copied; the surface steps by
    // its pitch, the source by width * 4.
    for (int y = 0; y < height; ++y) {
        std::memcpy(
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
            &small.rgba[static_cast<std::size_t>(y) * width * 4], static_cast<std::size_t>(width) * 4);
    }
    return Texture::fromSurface(surface, std::move(name));
}

}  // namespace host::net
