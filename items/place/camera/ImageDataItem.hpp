#pragma once
// A picture that holds a photo's pixels: width x height pixels of red, green and blue bytes, the bottom row
// first, each row left to right. It shows them on its model's child "Sprite" and keeps them in its record,
// gzip-compressed as Base64 text ("61", with the size in "59" and "60").
#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/handle.hpp"
#include "host/render/texture.hpp"
#include "items/framework/BaseItem.hpp"

class ImageDataItem : public BaseItem {
  public:
    using Bytes = std::vector<std::uint8_t>;

    int texWidth = 0;
    int texHeight = 0;
    // Set once, by the camera that prints the picture or from the saved pixels.
    std::shared_ptr<host::Texture> texture;
    Bytes pixels;
    bool textureNeedsUpdate = false;
    host::Handle<host::SpriteRenderer> spriteRender;

    // Saved pixels that do not decode, or whose size does not match, leave an empty frame (logged); the
    // rest of the place loads as usual.
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // A fresh picture takes its texture (already filled) and the same picture as bytes; ignored once the
    // picture has a texture.
    void InitTexture(std::shared_ptr<host::Texture> tex, Bytes bytes);
    // InitTexture with a texture made of the bytes; false, logged, when they do not fit the size.
    bool InitPixels(int width, int height, Bytes bytes);
    // Repaints the picture with new pixels of its size.
    void SetPixels(Bytes bytes);
    void UpdateTexture();
    // A picture without pixels writes no "61".
    void PackData(JsonValue& obj) override;

    // Width x height x 3 bytes.
    static bool FitsSize(const Bytes& bytes, int width, int height);
};
