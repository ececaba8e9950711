/*
 * Looks up sprites in the atlas list by linear name search or by checked index, handing out shared
 * pointers to the listed objects.
 */
#include "core/anim/SpriteAssets.hpp"

std::shared_ptr<host::Sprite> SpriteAssets::GetSprite(std::string_view spriteName) const {
    if (!data) return nullptr;
    for (const auto& sprite : data->sprites) {
        // Empty entries are skipped here, yet they count in GetSpriteCount and keep their index.
        if (sprite && sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

std::shared_ptr<host::Sprite> SpriteAssets::GetSprite(int index) const {
    if (!data || index < 0 || index >= GetSpriteCount()) return nullptr;
    return data->sprites[static_cast<std::size_t>(index)];
}

int SpriteAssets::GetSpriteCount() const {
    return data ? static_cast<int>(data->sprites.size()) : 0;
}
