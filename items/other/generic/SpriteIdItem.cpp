/*
 * Picks the model's sprite once, at Init, by the name in the row; when a needed part is missing,
 * the model stays as the base class left it.
 */
#include "items/other/generic/SpriteIdItem.hpp"

#include "core/anim/SpriteAssets.hpp"
#include "core/base/Trace.hpp"
#include "host/render/sprite_renderer.hpp"

void SpriteIdItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    if (!row) return;
    // An empty name is logged as a configuration error with the row's id, while a missing row ends
    // quietly.
    if (row->scriptParams.empty()) {
        Trace::LogError("配置错误" + row->id, &object());
        return;
    }
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    auto* renderer = modelTrans->getComponent<host::SpriteRenderer>();
    const auto* sprites = modelTrans->getComponent<SpriteAssets>();
    if (!renderer || !sprites) return;
    // A name the list lacks keeps the model's own sprite rather than blanking the item.
    if (auto sprite = sprites->GetSprite(row->scriptParams)) renderer->setSprite(std::move(sprite));
}
