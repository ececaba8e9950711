#pragma once
// A sprite: a rectangle of a texture with a pivot, drawn at 100 pixels per world unit by default.
#include <memory>
#include <string>

#include "host/core/math.hpp"
#include "host/render/texture.hpp"

namespace host {

// A rectangle in texture pixels; y counts from the texture's bottom row upwards.
struct PixelRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr float kPixelsPerUnit = 100.0f;

class Sprite {
  public:
    // pivot is a fraction of the rectangle ((0, 0) its lower-left corner, (0.5, 0.5) its centre). Fails when
    // the texture is missing or the rectangle leaves it.
    static Result<std::shared_ptr<Sprite>> create(std::shared_ptr<Texture> texture, PixelRect rect,
                                                  Vec2 pivot, float pixelsPerUnit = kPixelsPerUnit,
                                                  std::string name = {});
    // The whole texture, pivot as above.
    static Result<std::shared_ptr<Sprite>> fromTexture(std::shared_ptr<Texture> texture, Vec2 pivot,
                                                       std::string name = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The rectangle within the texture (the fill shaders locate a sprite's extent with it).
    const PixelRect& rect() const { return rect_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vec2 pivotPixels() const { return pivotPixels_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite's local extent in world units around its pivot.
    Vec2 localMin() const { return {-pivotPixels_.x / pixelsPerUnit_, -pivotPixels_.y / pixelsPerUnit_}; }
    Vec2 localMax() const {
        return {(rect_.width - pivotPixels_.x) / pixelsPerUnit_,
                (rect_.height - pivotPixels_.y) / pixelsPerUnit_};
    }

  private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Vec2 pivotPixels_;
    float pixelsPerUnit_ = kPixelsPerUnit;
    std::string name_;
};

}  // namespace host
