/*
 * Drains the syringe as long as targetItem names a patient. The two enter handlers set targetItem
 * and cure at once, the frame step then lowers fillAmount, and the exit handlers, a lifted finger
 * or an empty syringe clear the target. Nothing but Init fills it again, so the next patient gets
 * only what the last one left.
 */
#include "items/medical/infusion/NeedleTubingItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/medical/infusion/LiquidTint.hpp"
#include "items/place/pet/AnimalBItem.hpp"

namespace {
// Of the contents per second of contact: empty in 4 s.
constexpr float DRAIN_PER_SECOND = 0.25f;
// The plunger's local y: full at the top of its travel.
constexpr float POLE_TRAVEL = 0.19f;
constexpr float POLE_BOTTOM = 0.11f;
}  // namespace

void NeedleTubingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    fillAmount = 1.0f;
    waterSprite = InitTintedLiquid(*this);
    pole = model ? model->findChild("Pole") : nullptr;
}

void NeedleTubingItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!targetItem) return;
    // Scaled by deltaTime, so the drain does not depend on the frame rate: a frame of 0.02 s takes
    // 0.005. The last step can land a little under 0, hence the <= below.
    SetFillAmount(fillAmount - DRAIN_PER_SECOND * object().world().time().deltaTime);
    if (fillAmount <= 0.0f) RecoverNormal();
}

void NeedleTubingItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    const ItemComponentTrigger* zone = collData.trigger.get();
    BaseItem* owner = collData.item.get();
    if (!zone || !owner || fillAmount <= 0.0f) return;
    if (zone->type != ItemComponentTrigger::Type::LeftHand &&
        zone->type != ItemComponentTrigger::Type::RightHand)
        return;
    targetItem = owner;
    if (auto* character = dynamic_cast<CharacterItem*>(owner)) character->Cure();
}

void NeedleTubingItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* item = collData.item.get();
    if (!item || item->ScriptType() != ItemScriptTypeConst::ANIMAL_B || fillAmount <= 0.0f) return;
    targetItem = item;
    if (auto* pet = dynamic_cast<AnimalBItem*>(item)) pet->Cure();
}

void NeedleTubingItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // The owner is compared with the target, so another item leaving does not end this contact.
    if (collData.item && collData.item.get() == targetItem.get()) RecoverNormal();
}

void NeedleTubingItem::OnItemTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemTriggerExit(collData);
    if (collData.item && collData.item.get() == targetItem.get()) RecoverNormal();
}

void NeedleTubingItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    RecoverNormal();
}

// Only the contact ends; fillAmount stays. After 1 s of use 0.75 is left, enough for 3 s more, and
// a new enter event is needed to go on.
void NeedleTubingItem::RecoverNormal() {
    targetItem = nullptr;
}

void NeedleTubingItem::SetFillAmount(float val) {
    fillAmount = val;
    LiquidFill::SetFill(waterSprite.get(), val);
    VelTransform::SetLocalY(pole.get(), val * POLE_TRAVEL + POLE_BOTTOM);
}
