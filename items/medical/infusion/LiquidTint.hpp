#pragma once
// The liquid of a bag or a syringe: the sprite of the model's "WaterFill", tinted with the row's bodyColor.
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"

inline host::SpriteRenderer* InitTintedLiquid(BaseItem& item) {
    host::Transform* water = item.model ? item.model->findChild("WaterFill") : nullptr;
    host::SpriteRenderer* sprite = water ? water->getComponent<host::SpriteRenderer>() : nullptr;
    if (const ItemData* row = item.itemData(); sprite && row) {
        const Color32 c = row->bodyColor;
        sprite->setColor32(host::Color32{c.r, c.g, c.b, c.a});
    }
    return sprite;
}
