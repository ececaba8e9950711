/*
 * Turns the two numbers in the row's scriptParams into a sprite name and shows that sprite on the
 * model.
 */
#include "items/other/cameras/ScenePhotoItem.hpp"

#include <string>
#include <vector>

#include "core/anim/SpriteAssets.hpp"
#include "core/base/Trace.hpp"
#include "items/framework/ScriptParams.hpp"

void ScenePhotoItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    InitSprite();
}

void ScenePhotoItem::InitSprite() {
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    const SpriteAssets* assets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    std::vector<int> parts;
    bool readable = row != nullptr;
    if (row) {
        ScriptParams::ForEachPart(std::string_view(row->scriptParams), [&](std::string_view part) {
            int value = 0;
            // One unreadable part spoils the whole text: readable never returns to true.
            readable = readable && ScriptParams::Parse(part, value);
            parts.push_back(value);
        });
    }
    // Exactly two numbers are needed: "3", "3,x" and "3,2,1" are all refused.
    if (!readable || parts.size() != 2 || !assets) {
        Trace::LogError("ScenePhoto配置错误" + (row ? row->id : std::string()), &object());
        return;
    }
    auto* look = modelTrans->getComponent<host::SpriteRenderer>();
    // "3,2" gives "scene_3_photo_2".
    const std::string name = "scene_" + std::to_string(parts[0]) + "_photo_" + std::to_string(parts[1]);
    if (look) look->setSprite(assets->GetSprite(name));
}
