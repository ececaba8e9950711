#include "host/net/picture_texture.hpp"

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
    for (std::size_t pixel = 0, count = rgb.size() / 3; pixel < count; ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgb[pixel * 3 + channel] = picture->rgba[pixel * 4 + channel];
    }
    return Texture::fromRgb24(picture->width, picture->height, rgb, RowOrder::TopFirst, std::move(name));
}

}  // namespace host::net
