/*
 * Stateless checks on garments and contacts, plus one helper that places an icon. The pointer
 * checks answer false when the item, its data row or the sought component is missing.
 * HangsUnfolded builds on IsHanger, and SetIcon is the one function here that changes anything.
 */
#include "items/characters/GarmentRules.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace GarmentRules {

bool IsHanger(const BaseItem* item) {
    const ItemData* row = item ? item->itemData() : nullptr;
    return row && row->type == ItemTypeConst::HANGER;
}

bool HangsUnfolded(const BaseItem* parent) {
    return parent && (IsHanger(parent) || parent->ScriptType() == ItemScriptTypeConst::CLOTHING_MACHINE);
}

bool HasChildItems(const BaseItem& garment) {
    for (const host::Handle<BaseItem>& child : garment.childItems) {
        // An entry whose handle is empty doesn't count, so the list's size alone would not answer
        // this.
        if (child) return true;
    }
    return false;
}

bool IsHandZone(const host::Contact& collision) {
    if (collision.otherLayer != LayerConst::ITEM_COMPONENT) return false;
    const host::Object* zoneObject = collision.otherObject.get();
    const ItemComponentTrigger* trigger =
        zoneObject ? zoneObject->getComponent<ItemComponentTrigger>() : nullptr;
    using Zone = ItemComponentTrigger::Type;
    return trigger && (trigger->type == Zone::LeftHand || trigger->type == Zone::RightHand);
}

void SetIcon(host::Transform* icon, std::shared_ptr<host::Sprite> sprite) {
    host::SpriteRenderer* renderer = icon ? icon->getComponent<host::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    renderer->setSprite(std::move(sprite));
    // Measured after the new sprite is set, since the height belongs to it: 1.2 high puts the icon
    // at y 0.6, no sprite at 0.
    const float height = renderer->sprite() ? renderer->bounds().size.y : 0.0f;
    icon->setLocalPosition({0.0f, height * 0.5f, 0.0f});
}

}  // namespace GarmentRules
