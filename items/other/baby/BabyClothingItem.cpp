/*
 * Switches a garment between a folded icon and an unfolded body picture, and puts it on a baby it
 * touches. Picking it up unfolds it, and CheckState later lets its parent decide whether it stays
 * so. CheckColls tries to dress a baby before the base handling, and success asks for the
 * garment's removal through an event. A garment with child items skips dressing and accepts no
 * further item.
 */
#include "items/other/baby/BabyClothingItem.hpp"

#include <string>

#include "core/constants/AttributeName.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/characters/GarmentRules.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/other/baby/BabyItem.hpp"

void BabyClothingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    body = modelTrans ? modelTrans->findChild("Body") : nullptr;
    icon = modelTrans ? modelTrans->findChild("Icon") : nullptr;
    spriteAssets = object().getComponent<SpriteAssets>();
    const ItemData* row = itemData();
    // Without a data row the sprite named "0" is requested.
    SetFoldSprite(row ? row->topsId : 0);
}

void BabyClothingItem::SetFoldSprite(int id) {
    GarmentRules::SetIcon(icon.get(), spriteAssets ? spriteAssets->GetSprite(std::to_string(id)) : nullptr);
}

void BabyClothingItem::SetState(int val) {
    // Any value other than Unfold counts as Fold. When the state does not change, the icon, body
    // and collider are left untouched.
    const State target = val == static_cast<int>(State::Unfold) ? State::Unfold : State::Fold;
    if (target == state) return;
    state = target;
    const bool unfold = state == State::Unfold;
    if (icon) icon->setActive(!unfold);
    // The picture is filled in before the body is shown, and only at the first unfolding.
    if (unfold) InitBody();
    if (body) body->setActive(unfold);
    // The platform collider is on only while folded, in line with CanPlaceItem, which refuses
    // items on an unfolded garment.
    SetPlatformColliderEnable(!unfold);
}

void BabyClothingItem::InitBody() {
    if (isInitBody) return;
    // Set before the lookups, so a failed one is not repeated at later unfoldings.
    isInitBody = true;
    host::Transform* spriteTrans = body ? body->findChild("Sprite") : nullptr;
    host::SpriteRenderer* renderer =
        spriteTrans ? spriteTrans->getComponent<host::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    const ItemData* row = itemData();
    const host::Object* node = row ? BabyItem::GarmentNode(row->topsId) : nullptr;
    if (!node) {
        renderer->setSprite(nullptr);
        return;
    }
    renderer->setSprite(node->getComponent<host::SpriteRenderer>()->sprite());
    const host::Vec3 from = node->localPosition();
    // x and y come from the baby's garment node, while z stays the sprite's own, so its depth does
    // not change.
    spriteTrans->setLocalPosition({from.x, from.y, spriteTrans->localPosition().z});
}

void BabyClothingItem::CheckState() {
    SetVisible(true);
    SetState(static_cast<int>(GarmentRules::HangsUnfolded(parentItem.get()) ? State::Unfold : State::Fold));
}

void BabyClothingItem::ContactEnter(const host::Contact& collision) {
    // An unfolded garment is carried flat: hands do not take it.
    if (isDrag && state == State::Unfold && GarmentRules::IsHandZone(collision)) return;
    BaseItem::ContactEnter(collision);
}

void BabyClothingItem::TouchDown(TouchEventData& touchEventData) {
    // A garment with items on it keeps its present state when picked up.
    if (!GarmentRules::HasChildItems(*this)) SetState(static_cast<int>(State::Unfold));
    BaseItem::TouchDown(touchEventData);
}

void BabyClothingItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // Comes after the base call because it reads parentItem, which letting go may change.
    CheckState();
}

void BabyClothingItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

bool BabyClothingItem::DressBaby() {
    // Entries are read by index, afresh: dressing makes an item and may change the contacts.
    for (std::size_t i = 0; i < itemCompColls.size(); ++i) {
        // A copy, not a reference: if itemCompColls grows during ChangeTops, a reference into it
        // could dangle.
        const ColliderData entry = itemCompColls[i];
        const ItemComponentTrigger* trigger = entry.trigger.get();
        if (!trigger || trigger->type != ItemComponentTrigger::Type::Body) continue;
        BaseItem* owner = entry.item.get();
        if (!owner || owner->ScriptType() != ItemScriptTypeConst::BABY) continue;
        auto* baby = dynamic_cast<BabyItem*>(owner);
        // The first baby found decides: if it refuses the garment, the search ends and no other
        // baby is tried.
        if (!baby || !baby->ChangeTops(this)) return false;
        // Fired only once ChangeTops has succeeded, so a refused garment stays in the scene.
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
        return true;
    }
    return false;
}

void BabyClothingItem::CheckColls() {
    // After dressing, the base handling is skipped, since the garment has already been given up
    // for removal.
    if (!GarmentRules::HasChildItems(*this) && DressBaby()) return;
    BaseItem::CheckColls();
}

bool BabyClothingItem::CanAttatchItem() {
    return !GarmentRules::HasChildItems(*this);
}

bool BabyClothingItem::CanPlaceItem(BaseItem* item) {
    if (state == State::Unfold || GarmentRules::HasChildItems(*this)) return false;
    return BaseItem::CanPlaceItem(item);
}

bool BabyClothingItem::CanPlaceOnItem(BaseItem* item) {
    // Only hangers are refused to a garment that carries something; for other targets the base
    // rule decides.
    if (GarmentRules::HasChildItems(*this) && GarmentRules::IsHanger(item)) return false;
    return BaseItem::CanPlaceOnItem(item);
}

void BabyClothingItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::TOPS_ICON_ID, JsonValue(topsIconId));
}
