#pragma once
// Pictures drawn at another size than their pixels, kept at their on-screen size. For the software
// renderer only: it scales and tints pixel by pixel on its slow paths, while a copy of the same size takes
// its fast ones. A GPU renderer scales for nothing and must not pay for this cache, so it never has one.
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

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

    // The part `source` of a numbered texture scaled to width x height, with the texture's blend mode;
    // made on first use. Null for a render target or an unnumbered texture, one larger than the budget,
    // while drawing into a texture, or when making it failed: then draw the texture itself.
    SDL_Texture* get(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

  private:
    struct Key {
        std::uintptr_t picture;
        int x, y, w, h, width, height;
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
    SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& source, int width, int height);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    // Most recently drawn first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace host
