#pragma once
// A holder record for a shared sprite loader: the loader and the holders its owner counts.
#include <memory>

#include "core/assets/SpriteLoader.hpp"

class SpriteLoaderData {
  public:
    SpriteLoaderData(std::shared_ptr<SpriteLoader> spriteLoader, int holders)
        : quoteNum(holders), loader(std::move(spriteLoader)) {}

    int quoteNum = 0;
    std::shared_ptr<SpriteLoader> loader;

    // Destroys the loader with its hold on the bundle and forgets it.
    void Dispose();
};
