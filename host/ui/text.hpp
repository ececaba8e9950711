#pragma once
// A UI text: UTF-8 drawn with a TrueType font, wrapped to its rectangle's width and aligned inside it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/render/texture.hpp"
#include "host/ui/font.hpp"
#include "host/ui/graphic.hpp"

namespace host::ui {

enum class TextAlignY { Upper, Middle, Lower };

struct TextAlignment {
    TextAlignX x = TextAlignX::Left;
    TextAlignY y = TextAlignY::Upper;
    friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};
// "UpperLeft" ... "LowerRight", and "Left", "Center", "Right" for the middle row; false for other names.
bool parseTextAlignment(std::string_view name, TextAlignment& out);

class Text final : public Copyable<Text, Graphic> {
  public:
    Text() = default;
    // A copy renders its own picture when first drawn.
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // In canvas units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size > 0.0f ? size : fontSize_; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    // Null uses the default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    void draw(UiDrawContext& context) override;

  private:
    // Renders the picture again when anything it shows changed.
    void refresh(const Font& font, int pixelSize, int wrapPixels);

    std::string text_;
    float fontSize_ = 14.0f;
    TextAlignment alignment_{};
    std::shared_ptr<Font> font_;

    std::shared_ptr<Texture> picture_;
    std::string pictureText_;
    const Font* pictureFont_ = nullptr;
    int picturePixelSize_ = 0;
    int pictureWrap_ = 0;
    TextAlignX pictureAlign_ = TextAlignX::Left;
};

}  // namespace host::ui
