/*
 * Looks up alignment names and draws a text as one textured quad. Drawing converts the font size
 * and wrap width from canvas units to pixels, renders a new picture only when an input differs
 * from those of the kept one, then converts the picture's size back to canvas units to align it in
 * the rectangle. The kept picture and the inputs it was made from must change together, or a stale
 * text would be shown.
 */
#include "host/ui/text.hpp"

#include <cmath>

#include "host/core/object.hpp"
#include "host/log.hpp"
#include "host/render/draw_batch.hpp"

namespace host::ui {

// Names match exactly, case included. `out` is written only on a match, so the caller's value
// survives an unknown name.
bool parseTextAlignment(std::string_view name, TextAlignment& out) {
    struct Named {
        std::string_view name;
        TextAlignment alignment;
    };
    static constexpr Named kNames[] = {
        {"UpperLeft", {TextAlignX::Left, TextAlignY::Upper}},
        {"UpperCenter", {TextAlignX::Center, TextAlignY::Upper}},
        {"UpperRight", {TextAlignX::Right, TextAlignY::Upper}},
        {"MiddleLeft", {TextAlignX::Left, TextAlignY::Middle}},
        {"MiddleCenter", {TextAlignX::Center, TextAlignY::Middle}},
        {"MiddleRight", {TextAlignX::Right, TextAlignY::Middle}},
        {"LowerLeft", {TextAlignX::Left, TextAlignY::Lower}},
        {"LowerCenter", {TextAlignX::Center, TextAlignY::Lower}},
        {"LowerRight", {TextAlignX::Right, TextAlignY::Lower}},
        {"Left", {TextAlignX::Left, TextAlignY::Middle}},
        {"Center", {TextAlignX::Center, TextAlignY::Middle}},
        {"Right", {TextAlignX::Right, TextAlignY::Middle}},
    };
    for (const Named& n : kNames) {
        if (n.name == name) {
            out = n.alignment;
            return true;
        }
    }
    return false;
}

// The picture fields keep their defaults: a null picture_ makes the first refresh render. The font
// is shared with the source.
Text::Text(const Text& other)
    : Copyable(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      alignment_(other.alignment_),
      font_(other.font_) {}

void Text::refresh(const Font& font, int pixelSize, int wrapPixels) {
    if (picture_ && pictureText_ == text_ && pictureFont_ == &font && picturePixelSize_ == pixelSize &&
        pictureWrap_ == wrapPixels && pictureAlign_ == alignment_.x) {
        return;
    }
    pictureText_ = text_;
    pictureFont_ = &font;
    picturePixelSize_ = pixelSize;
    pictureWrap_ = wrapPixels;
    pictureAlign_ = alignment_.x;
    // Dropped before rendering, so a failure or an empty text leaves no picture rather than the
    // old words. With picture_ null, the next draw tries again.
    picture_.reset();
    if (text_.empty()) return;
    SDL_Surface* surface = font.render(text_, pixelSize, wrapPixels, alignment_.x);
    auto texture = Texture::fromSurface(surface, "text");
    if (!texture) {
        logWarning("UI text not drawn on \"" + object().name() + "\": " + texture.error());
        return;
    }
    picture_ = std::move(texture).value();
}

void Text::draw(UiDrawContext& context) {
    if (text_.empty()) return;
    std::shared_ptr<Font> font = font_ ? font_ : fonts::defaultFont();
    if (!font) return;
    const UiRect rect = drawRect();
    const float scale = context.canvasScale > 0.0f ? context.canvasScale : 1.0f;
    // At scale 1.5, font size 14 becomes 21 pixels and a rectangle 200 wide wraps at 300; a
    // picture 150 pixels wide then counts as 100 canvas units below. The minimum of 1 keeps tiny
    // scales from asking for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    const int wrap = std::max(0, static_cast<int>(std::lround(rect.width * scale)));
    refresh(*font, pixelSize, wrap);
    if (!picture_) return;
    const Color32 color = drawColor(context).toColor32();
    if (color.a == 0) return;

    const float w = static_cast<float>(picture_->width()) / scale,
                h = static_cast<float>(picture_->height()) / scale;
    // Starts as left and upper; y grows upwards, so the top edge is yMax. In a rectangle from 0 to
    // 100, a picture 40 high gets y 60 for Upper, 30 for Middle and 0 for Lower.
    float x = rect.x, y = rect.yMax() - h;
    if (alignment_.x == TextAlignX::Center) x = rect.x + (rect.width - w) * 0.5f;
    if (alignment_.x == TextAlignX::Right) x = rect.xMax() - w;
    if (alignment_.y == TextAlignY::Middle) y = rect.y + (rect.height - h) * 0.5f;
    if (alignment_.y == TextAlignY::Lower) y = rect.y;
    // Whole pixels on screen keep the glyphs sharp.
    const Affine2& toScreen = object().worldMatrix();
    QuadDraw quad;
    quad.texture = picture_->deviceTexture(context.device);
    if (!quad.texture) return;
    quad.color = color;
    Vec2 origin = toScreen.apply({x, y});
    // One shift serves all four corners, so the quad moves without changing size: an origin at
    // (10.3, 20.6) shifts by (-0.3, 0.4) to (10, 21).
    const Vec2 snap{std::round(origin.x) - origin.x, std::round(origin.y) - origin.y};
    auto corner = [&](float lx, float ly, Vec2 uv) {
        return QuadCorner{toScreen.apply({lx, ly}) + snap, uv};
    };
    quad.corners = {corner(x, y, {0, 0}), corner(x + w, y, {1, 0}), corner(x + w, y + h, {1, 1}),
                    corner(x, y + h, {0, 1})};
    context.batch.draw(quad);
}

}  // namespace host::ui
