#include "host/ui/font.hpp"

#include <SDL_ttf.h>

#include <string>

#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/log.hpp"

namespace host::ui {
namespace {

bool ttfReady() {
    static bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

struct DefaultFont {
    std::shared_ptr<Font> font;
    bool tried = false;
};

DefaultFont& defaultSlot() {
    static DefaultFont slot;
    return slot;
}

}  // namespace

Result<std::shared_ptr<Font>> Font::open(std::shared_ptr<const void> owner, const std::uint8_t* data,
                                         std::size_t size, std::string name, int face) {
    using R = Result<std::shared_ptr<Font>>;
    if (!ttfReady()) return R::failure(std::string("font engine failed: ") + TTF_GetError());
    if (size == 0) return R::failure("empty font: " + name);
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The stream is closed with the font (or at once when opening fails).
    TTF_Font* font = stream ? TTF_OpenFontIndexRW(stream, 1, 32, face) : nullptr;
    if (!font) return R::failure("font not opened: " + name + " (" + TTF_GetError() + ")");
    std::shared_ptr<Font> result(new Font());
    result->owner_ = std::move(owner);
    result->font_ = font;
    result->pixelSize_ = 32;
    result->name_ = std::move(name);
    return result;
}

Result<std::shared_ptr<Font>> Font::fromBytes(Bytes bytes, std::string name, int face) {
    auto owned = std::make_shared<const Bytes>(std::move(bytes));
    const std::uint8_t* data = owned->data();
    const std::size_t size = owned->size();
    return open(std::move(owned), data, size, std::move(name), face);
}

Result<std::shared_ptr<Font>> Font::fromAsset(std::shared_ptr<FontAsset> asset, int face) {
    if (!asset) return Result<std::shared_ptr<Font>>::failure("no font asset");
    const Bytes& bytes = asset->bytes();
    std::string name = asset->name();
    return open(asset, bytes.data(), bytes.size(), std::move(name), face);
}

Font::~Font() {
    if (font_) TTF_CloseFont(font_);
}

SDL_Surface* Font::render(std::string_view utf8, int pixelSize, int wrapPixels, TextAlignX align) const {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    if (pixelSize != pixelSize_) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
        pixelSize_ = pixelSize;
    }
    TTF_SetFontWrappedAlign(font_, align == TextAlignX::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlignX::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string text(utf8);
    return TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(wrapPixels > 0 ? wrapPixels : 0));
}

namespace fonts {

std::shared_ptr<Font> defaultFont() {
    DefaultFont& slot = defaultSlot();
    if (!slot.font && !slot.tried) {
        slot.tried = true;
        if (Status loaded = loadDefaultFont(); !loaded)
            logWarning("UI texts have no font: " + loaded.error());
    }
    return slot.font;
}

void setDefaultFont(std::shared_ptr<Font> font) {
    DefaultFont& slot = defaultSlot();
    slot.font = std::move(font);
    slot.tried = true;
}

Status loadDefaultFont() {
    auto bundle = AssetBundle::open(kFontBundle);
    if (!bundle) return Status::failure(bundle.error());
    for (const bundle::Entry& entry : bundle.value()->entries()) {
        if (entry.type != bundle::AssetType::Font) continue;
        auto asset = bundle.value()->loadAsset(entry.name, &entry.type);
        if (!asset) return Status::failure(asset.error());
        auto font = Font::fromAsset(assetAs<FontAsset>(asset.value()));
        if (!font) return Status::failure(font.error());
        setDefaultFont(std::move(font).value());
        return {};
    }
    return Status::failure("no font in the bundle \"" + std::string(kFontBundle) + "\"");
}

}  // namespace fonts
}  // namespace host::ui
