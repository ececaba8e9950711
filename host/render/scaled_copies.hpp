#pragma once
// Pictures drawn at another size than their pixels, mirrored, or under a lasting colour tint, kept at their
// on-screen size with the mirroring and the tint applied. For the software renderer only: it scales, mirrors
// (through a new picture every draw) and tints pixel by pixel on its slow paths, while an untinted copy of
// the same size takes its fast ones. A GPU renderer does all three for nothing and must not pay for this
// cache, so it never has one.
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "host/render/color.hpp"

namespace host {

// Gives every upload of pixels to a device texture a new number, which the cache keys its copies by.
void numberPicture(SDL_Texture* texture);

class ScaledCopies {
  public:
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    // At most `budgetBytes` of copies are kept; the least recently drawn go first.
    explicit ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The part `source` of a numbered texture scaled to width x height and mirrored by `flip` (an
    // SDL_RendererFlip), with the texture's blend mode; made on first use. Null for a render target or an
    // unnumbered texture, one larger than the budget, while drawing into a texture, or when making it
    // failed: then draw the texture itself.
    SDL_Texture* get(SDL_Texture* texture, const SDL_Rect& source, int width, int height, int flip);
    // The same with an opaque colour `tint` multiplied in, to be drawn untinted. A tint is baked only once
    // it is asked for twice running: one in transition changes every frame and would only churn the cache.
    SDL_Texture* getTinted(SDL_Texture* texture, const SDL_Rect& source, int width, int height, int flip,
                           Color32 tint);
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

  private:
    struct Key {
        std::uintptr_t picture;
        int x, y, w, h, width, height, flip;
        // Red, green and blue of the tint; white for none.
        std::uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* copy;
        std::size_t bytes;
    };
    SDL_Texture* find(const Key& key);
    SDL_Texture* add(const Key& key, SDL_Texture* texture, const SDL_Rect& source);
    SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& source, const Key& key);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    // Most recently drawn first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    // The tint each tinted picture part was last asked for with (the key's tint white).
    std::unordered_map<Key, std::uint32_t, KeyHash> lastTint_;
};

}  // namespace host
