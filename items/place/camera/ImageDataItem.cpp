/*
 * Keeps a photo as raw RGB bytes beside the texture and sprite made from them. A printed picture
 * gets its bytes through InitPixels, a saved one decodes them in Init and then takes the same
 * path; both end in InitTexture, which accepts only the first texture. SetPixels later repaints
 * that texture in place. The bytes stay in memory because PackData compresses them again for the
 * record.
 */
#include "items/place/camera/ImageDataItem.hpp"

#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/save/Compressor.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite.hpp"

namespace {
// A picture of 150 x 136 pixels is 1.5 x 1.36 units.
constexpr float kPixelsPerUnit = 100.0f;
}  // namespace

// The sides are checked first, as a negative one would turn into a huge size_t; the casts come
// before the product so that it is not computed in int. A picture of 150 x 136 needs 61200 bytes.
bool ImageDataItem::FitsSize(const Bytes& bytes, int width, int height) {
    return width > 0 && height > 0 &&
           bytes.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u;
}

void ImageDataItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* sprite = modelTrans ? modelTrans->findChild("Sprite") : nullptr;
    spriteRender = sprite ? sprite->getComponent<host::SpriteRenderer>() : nullptr;
    if (!archiveData) return;
    // The size is taken over before the pixels are decoded, so PackData writes it back even when
    // no texture can be made.
    texWidth = archiveData->intParam1;
    texHeight = archiveData->intParam2;
    const std::string& text = archiveData->pixels;
    // No saved text is no error: the picture simply waits for InitPixels.
    if (text.empty()) return;
    host::Result<Bytes> decoded = Compressor::UncompressToBytes(text);
    if (!decoded) {
        Trace::LogError("照片像素无法解压：" + decoded.error(), &object());
    } else {
        pixels = std::move(decoded).value();
    }
    // pixels is passed as a copy, so the member keeps its bytes if InitPixels fails.
    if (FitsSize(pixels, texWidth, texHeight) && InitPixels(texWidth, texHeight, pixels)) return;
    // Logs only a size mismatch; a failed decode and a refused texture have already been logged.
    if (decoded && !FitsSize(pixels, texWidth, texHeight)) {
        Trace::LogError("照片像素与尺寸不符：" + std::to_string(pixels.size()) + " " +
                            std::to_string(texWidth) + "x" + std::to_string(texHeight),
                        &object());
    }
    // The frame stays empty; what was decoded is kept and saved again as it is.
    if (host::SpriteRenderer* render = spriteRender.get()) render->setSprite(nullptr);
}

bool ImageDataItem::InitPixels(int width, int height, Bytes bytes) {
    host::Result<std::shared_ptr<host::Texture>> made =
        host::Texture::fromRgb24(width, height, bytes, host::RowOrder::BottomFirst, "photo");
    if (!made) {
        Trace::LogError("照片像素与尺寸不符：" + made.error(), &object());
        return false;
    }
    // The bytes may be moved only here, after the texture has been built from them.
    InitTexture(std::move(made).value(), std::move(bytes));
    return true;
}

void ImageDataItem::InitTexture(std::shared_ptr<host::Texture> tex, Bytes bytes) {
    if (texture || !tex) return;
    texture = std::move(tex);
    // The size follows the texture, so later calls to setPixelsRgb24 and the saved size agree with
    // it.
    texWidth = texture->width();
    texHeight = texture->height();
    pixels = std::move(bytes);
    host::Result<std::shared_ptr<host::Sprite>> sprite = host::Sprite::create(
        texture, {0.0f, 0.0f, static_cast<float>(texWidth), static_cast<float>(texHeight)}, {0.5f, 0.5f},
        kPixelsPerUnit, "photo");
    // Without a renderer or sprite the picture is not shown, but its texture and bytes are kept
    // and still saved.
    if (host::SpriteRenderer* render = spriteRender.get(); render && sprite)
        render->setSprite(sprite.value());
}

void ImageDataItem::SetPixels(Bytes bytes) {
    textureNeedsUpdate = true;
    pixels = std::move(bytes);
    UpdateTexture();
}

// The flag is cleared before the texture is looked for, so a missing texture or a refused repaint
// is not tried again until SetPixels sets it.
void ImageDataItem::UpdateTexture() {
    if (!textureNeedsUpdate) return;
    textureNeedsUpdate = false;
    if (!texture) return;
    if (host::Status s = texture->setPixelsRgb24(texWidth, texHeight, pixels, host::RowOrder::BottomFirst);
        !s)
        Trace::LogError("照片像素与尺寸不符：" + s.error(), &object());
}

void ImageDataItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (!pixels.empty()) obj.Set(AttributeName::PIXELS, JsonValue(Compressor::CompressToString(pixels)));
    obj.Set(AttributeName::INT_PARAM_1, JsonValue(texWidth));
    obj.Set(AttributeName::INT_PARAM_2, JsonValue(texHeight));
}
