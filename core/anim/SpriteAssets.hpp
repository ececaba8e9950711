#pragma once
// Gives code access to the sprites of one atlas by name or index.
#include <memory>
#include <string_view>

#include "core/anim/AtlasData.hpp"
#include "host/core/component.hpp"
#include "host/render/sprite.hpp"

class SpriteAssets : public host::Copyable<SpriteAssets> {
  public:
    SpriteAssets() : Copyable(host::Calls::None) {}
    SpriteAssets(const SpriteAssets&) = default;

    // Set in the content.
    std::shared_ptr<AtlasData> data;

    // The first non-empty sprite of that name; null without data or match.
    std::shared_ptr<host::Sprite> GetSprite(std::string_view spriteName) const;
    // Null without data or outside 0 .. count - 1.
    std::shared_ptr<host::Sprite> GetSprite(int index) const;
    int GetSpriteCount() const;
};
