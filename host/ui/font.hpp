#pragma once
// TrueType fonts for UI texts (SDL2_ttf), opened from memory; the game's font comes from its font bundle.
#include <memory>
#include <string>
#include <string_view>

#include "host/files.hpp"
#include "host/result.hpp"

struct SDL_Surface;
struct _TTF_Font;

namespace host {
class FontAsset;
}

namespace host::ui {

enum class TextAlignX { Left, Center, Right };

class Font {
  public:
    // `face` picks a face of a collection (.ttc); plain font files have only face 0.
    static Result<std::shared_ptr<Font>> fromBytes(Bytes bytes, std::string name, int face = 0);
    // Keeps the asset (and so its bytes) alive for as long as the font.
    static Result<std::shared_ptr<Font>> fromAsset(std::shared_ptr<FontAsset> asset, int face = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    // White text with alpha, lines broken at `wrapPixels` (0: only at line breaks); null on failure.
    SDL_Surface* render(std::string_view utf8, int pixelSize, int wrapPixels, TextAlignX align) const;

  private:
    Font() = default;
    static Result<std::shared_ptr<Font>> open(std::shared_ptr<const void> owner, const std::uint8_t* data,
                                              std::size_t size, std::string name, int face);

    std::shared_ptr<const void> owner_;
    _TTF_Font* font_ = nullptr;
    mutable int pixelSize_ = 0;
    std::string name_;
};

namespace fonts {

// The bundle and asset that hold the game's font.
inline constexpr std::string_view kFontBundle = "assets/font/myfont";

// The font texts use when they name none. Loaded from the font bundle on first use (one warning when that
// fails); null until a font is there.
std::shared_ptr<Font> defaultFont();
void setDefaultFont(std::shared_ptr<Font> font);
// Opens the font bundle now and makes its first font the default.
Status loadDefaultFont();

}  // namespace fonts
}  // namespace host::ui
