/*
 * While the comb is dragged, each frame picks one pet contact from the touched items and counts
 * the time spent on it. The choice is made afresh every frame, so the count belongs to targetColl
 * and starts at zero whenever that changes. Touching down and letting go both clear the pair.
 */
#include "items/place/pet/CombItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/place/pet/AnimalBItem.hpp"

namespace {
constexpr float COMB_TIME = 1.0f;
}  // namespace

void CombItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrag) return;
    const ColliderData nearest = NearestPet();
    // Collider and item must both match. The frame that switches target adds no time, so the full
    // second is spent on the new pet.
    if (nearest.coll != targetColl.coll || nearest.item != targetColl.item) {
        targetColl = nearest;
        collTimer = 0.0f;
        return;
    }
    if (!targetColl.item) return;
    collTimer += object().world().time().deltaTime;
    if (collTimer < COMB_TIME) return;
    // The timer is not reset here, so the call repeats each frame while the same contact is held.
    if (auto* pet = dynamic_cast<AnimalBItem*>(targetColl.item.get())) pet->TurnToClean();
}

ColliderData CombItem::NearestPet() const {
    const ColliderData* nearest = nullptr;
    float nearestZ = 0.0f;
    for (const ColliderData& contact : itemColls) {
        const BaseItem* item = contact.item.get();
        const host::BoxCollider* box = contact.coll.get();
        if (!item || !box || item->ScriptType() != ItemScriptTypeConst::ANIMAL_B) continue;
        // The smaller z is nearer the viewer.
        const float z = box->object().position().z;
        if (!nearest || z < nearestZ) {
            nearest = &contact;
            nearestZ = z;
        }
    }
    return nearest ? *nearest : ColliderData();
}

void CombItem::ResetTargetAnimal() {
    targetColl = ColliderData();
    collTimer = 0.0f;
}

void CombItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    ResetTargetAnimal();
}

void CombItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    ResetTargetAnimal();
}
