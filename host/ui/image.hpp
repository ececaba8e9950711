#pragma once
// A UI picture: a sprite stretched over the rectangle, whole or filled part way (a bar or a clock hand).
#include <cstdint>
#include <memory>

#include "host/render/sprite.hpp"
#include "host/ui/graphic.hpp"

namespace host::ui {

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

class Image final : public Copyable<Image, Graphic> {
  public:
    Image() = default;
    Image(const Image& other) = default;

    // Null draws the rectangle in flat colour.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Sizes the rectangle to the sprite's pixels (one canvas unit per pixel); nothing without a sprite.
    void setNativeSize();

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // 0..1 of the picture shown when Filled; clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Color::clamp01(amount); }
    // Fits the picture inside the rectangle without stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void draw(UiDrawContext& context) override;

  private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace host::ui
