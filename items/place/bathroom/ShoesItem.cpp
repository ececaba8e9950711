/*
 * Dresses a shoes item from its table row and, on a drop, offers it to the characters whose legs
 * it touches. Init finds "Body", and InitBody sets the sprite and place of the left and right
 * shoe. CheckColls walks the contacts in itemCompColls, Wearer turns a contact into a character or
 * null, and ChangeShoes decides whether the pair is taken. A taken pair ends with REMOVE_ITEM for
 * this item; otherwise the base drop runs.
 */
#include "items/place/bathroom/ShoesItem.hpp"

#include "core/assets/AssetBundleManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/model/SceneModel.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {
// The shoes may be at most this far above the character's origin to go on its feet.
constexpr float MAX_ABOVE_FEET = 0.2f;

host::SpriteRenderer* SpriteAt(host::Transform* body, const char* path) {
    host::Transform* part = body ? body->find(path) : nullptr;
    return part ? part->getComponent<host::SpriteRenderer>() : nullptr;
}
}  // namespace

void ShoesItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    body = modelTrans ? modelTrans->findChild("Body") : nullptr;
    InitBody();
}

void ShoesItem::InitBody() {
    const ItemData* row = itemData();
    const ShoesData* shoes = row ? SceneModel::Instance().GetShoesData(row->shoesId) : nullptr;
    if (!shoes) return;
    host::Transform* bodyTrans = body.get();
    ChangeSprite(SpriteAt(bodyTrans, "Left/Sprite"), shoes->leftSprite, shoes->leftX, shoes->leftY);
    ChangeSprite(SpriteAt(bodyTrans, "Right/Sprite"), shoes->rightSprite, shoes->rightX, shoes->rightY);
}

// An empty name clears the sprite and leaves the part where it is. Otherwise x and y come from the
// row while z is kept, so the part's depth within the model survives.
void ShoesItem::ChangeSprite(host::SpriteRenderer* renderer, const std::string& name, float x, float y) {
    if (!renderer) return;
    if (name.empty()) {
        renderer->setSprite(nullptr);
        return;
    }
    renderer->setSprite(AssetBundleManager::Instance().GetClothingSprite(name));
    host::Object& part = renderer->object();
    part.setLocalPosition({x, y, part.localPosition().z});
}

CharacterItem* ShoesItem::Wearer(const ColliderData& entry) const {
    const ItemComponentTrigger* zone = entry.trigger.get();
    if (!zone) return nullptr;
    if (zone->type != ItemComponentTrigger::Type::LeftLeg &&
        zone->type != ItemComponentTrigger::Type::RightLeg)
        return nullptr;
    BaseItem* owner = zone->owner.get();
    const ItemData* row = owner ? owner->itemData() : nullptr;
    if (!row || row->scriptType != ItemScriptTypeConst::CHARACTER) return nullptr;
    // With the shoes at y 1.0, an origin at 0.85 gives -0.15 and passes, while one at 0.7 gives
    // -0.3 and is refused. Shoes below the origin pass at any distance.
    if (owner->GetPosition().y - GetPosition().y <= -MAX_ABOVE_FEET) return nullptr;
    return dynamic_cast<CharacterItem*>(owner);
}

void ShoesItem::CheckColls() {
    const ItemData* row = itemData();
    // Putting shoes on may drop the old pair and change the contacts: entries are read by index, afresh.
    for (std::size_t i = 0; row && i < itemCompColls.size(); ++i) {
        CharacterItem* wearer = Wearer(itemCompColls[i]);
        if (wearer && wearer->ChangeShoes(row->shoesId)) {
            // The item has asked for its own removal here, so the loop ends and the base drop is
            // skipped.
            GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
            return;
        }
    }
    BaseItem::CheckColls();
}
