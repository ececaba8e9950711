/*
 * Looks up body-data rows in the scene model and turns the sprite names they hold into sprites
 * from the asset bundles, keeping no state of its own.
 */
#include "items/characters/CharacterSheet.hpp"

#include <string>

#include "core/assets/AssetBundleManager.hpp"
#include "core/model/SceneModel.hpp"

const BodyData* CharacterSheet::Row(std::string_view part, int id) {
    // The key is the part name with the id in plain decimal straight after it, without padding:
    // "eye" and 7 give "eye7".
    std::string rowId(part);
    rowId += std::to_string(id);
    return SceneModel::Instance().GetBodyData(rowId);
}

const BodyData* CharacterSheet::Row(std::string_view id) {
    return SceneModel::Instance().GetBodyData(id);
}

std::shared_ptr<host::Sprite> CharacterSheet::Sprite(List list, std::string_view name) {
    if (name.empty()) return nullptr;
    const AssetBundleManager& assets = AssetBundleManager::Instance();
    switch (list) {
        case List::Body:
            return assets.GetBodySprite(name);
        case List::Face:
            return assets.GetFaceSprite(name);
        case List::Hair:
            return assets.GetHairSprite(name);
    }
    // Reached only by a value outside the enum, as each list returns above.
    return nullptr;
}
