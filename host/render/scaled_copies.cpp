/*
 * Keeps device textures that hold a part of a picture already scaled, mirrored and tinted, so that
 * a repeated draw becomes a plain copy. A request becomes a key, the key is looked up in the
 * index, and on a miss the part is rendered into a new target texture that goes to the front of
 * the list. The list owns the copies and their order of use, the index holds iterators into it,
 * and the byte total follows both, so the three must change together. A texture takes part once
 * numberPicture has given it a number.
 */
#include "host/render/scaled_copies.hpp"

#include <functional>

namespace host {
namespace {

std::uintptr_t gPictures = 0;

constexpr std::uint32_t kNoTint = 0xffffffu;
// Tinted parts remembered between draws; past this many the memory is dropped and starts again.
constexpr std::size_t kTintMemory = 4096;

// The number is stored in the user data pointer itself, so a texture without one reads as 0, which
// get and getTinted answer with null.
std::uintptr_t pictureOf(SDL_Texture* texture) {
    return reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
}

// Alpha is left out: red 255, green 128, blue 0 packs to 0xff8000. White packs to kNoTint, so a
// white tint shares its copy with the untinted request.
std::uint32_t packed(Color32 c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

}  // namespace

// Counts up before storing, so the first number is 1 and 0 stays free for unnumbered textures. A
// texture numbered again no longer matches its old keys, and the old copies drift to the back of
// the list until they are evicted.
void numberPicture(SDL_Texture* texture) {
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++gPictures));
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uintptr_t>()(k.picture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.flip}) h = h * 1000003u ^ std::hash<int>()(v);
    return h * 1000003u ^ k.tint;
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

// Must run while the renderer is alive: SDL frees a renderer's textures along with it, and the
// pointers held here would then dangle.
ScaledCopies::~ScaledCopies() {
    for (const Entry& entry : entries_) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* ScaledCopies::get(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                               int flip) {
    const std::uintptr_t picture = pictureOf(texture);
    if (picture == 0 || width <= 0 || height <= 0) return nullptr;
    const Key key{picture, source.x, source.y, source.w, source.h, width, height, flip, kNoTint};
    if (SDL_Texture* found = find(key)) return found;
    return add(key, texture, source);
}

SDL_Texture* ScaledCopies::getTinted(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                     int flip, Color32 tint) {
    const std::uintptr_t picture = pictureOf(texture);
    if (picture == 0 || width <= 0 || height <= 0) return nullptr;
    const Key key{picture, source.x, source.y, source.w, source.h, width, height, flip, packed(tint)};
    if (SDL_Texture* found = find(key)) return found;
    Key part = key;
    part.tint = kNoTint;
    if (lastTint_.size() >= kTintMemory) lastTint_.clear();
    auto [last, first] = lastTint_.try_emplace(part, key.tint);
    // A first request, or one whose tint differs from the last, is only noted. Red, red gives null
    // and then a copy; red, blue, red gives null three times.
    if (first || last->second != key.tint) {
        last->second = key.tint;
        return nullptr;
    }
    return add(key, texture, source);
}

SDL_Texture* ScaledCopies::find(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator kept in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->copy;
}

SDL_Texture* ScaledCopies::add(const Key& key, SDL_Texture* texture, const SDL_Rect& source) {
    const std::size_t bytes = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
    // Copies are drawn on the screen only: making one switches the target, which a texture target's clip
    // would not survive.
    if (bytes > budget_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    // Made before anything is evicted, so a failure costs no cached copy.
    SDL_Texture* copy = make(texture, source, key);
    if (!copy) return nullptr;
    // Ends with enough room, because a copy larger than the whole budget was turned away above.
    // With a budget of 100, 90 held and 20 wanted, entries leave from the back until at most 80
    // are held.
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        const Entry& last = entries_.back();
        SDL_DestroyTexture(last.copy);
        bytes_ -= last.bytes;
        // The index entry must go before the list node, since the key is read from that node.
        index_.erase(last.key);
        entries_.pop_back();
    }
    entries_.push_front({key, copy, bytes});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    return copy;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* texture, const SDL_Rect& source, const Key& key) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        access == SDL_TEXTUREACCESS_TARGET)
        return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // The pixels themselves, scaled and tinted as SDL does when it draws the texture at that size.
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending, the source's own alpha is written to the copy instead of being mixed with
    // the cleared pixels.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, key.tint >> 16 & 0xff, key.tint >> 8 & 0xff, key.tint & 0xff);
    // The key has no alpha, so the copy is made at full alpha whatever the texture's current
    // setting is; that setting was saved above and is put back below.
    SDL_SetTextureAlphaMod(texture, 255);
    if (key.flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, texture, &source, nullptr);
    } else {
        SDL_RenderCopyEx(renderer_, texture, &source, nullptr, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(key.flip));
    }
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // add refuses to work while a target is set, so returning to the window restores what was
    // there before.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(copy, mode);
    return copy;
}

}  // namespace host
