/*
 * Drains a drink while it is held at a mouth. Entering a mouth zone sets isDrinking and
 * targetItem, AfterFrameStep then lowers fillAmount frame by frame, and RecoverNormal ends the
 * drinking when the zone is left, the finger lifts or nothing remains. fillAmount runs from 1 down
 * to 0, and after Init it changes only through SetFillAmount, which keeps the sprite in step.
 */
#include "items/place/drinks/BeverageItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/LiquidFill.hpp"
#include "items/place/pet/AnimalBItem.hpp"
#include "items/place/pet/DrinkerMouth.hpp"

namespace {
// In front of the drink's own sprite.
constexpr float WATER_Z = 0.00001f;
// A drinking pet grows by this much for each unit drunk.
constexpr float PET_GROWTH_PER_DRINK = 5.0f;
}  // namespace

void BeverageItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (host::Transform* fill = modelTrans ? modelTrans->findChild("WaterFill") : nullptr) {
        fill->setLocalZ(WATER_Z);
        waterSprite = fill->getComponent<host::SpriteRenderer>();
    }
    fillAmount = 1.0f;
    LiquidFill::Init(waterSprite.get(), fillAmount);
}

bool BeverageItem::CanDrink() {
    return true;
}

void BeverageItem::SetFillAmount(float val) {
    fillAmount = val;
    LiquidFill::SetFill(waterSprite.get(), val);
}

void BeverageItem::MinusFill(float val) {
    // The last step is cut off at zero: 0.004 left minus 0.01 gives 0, which the emptiness tests
    // rely on.
    if (fillAmount > 0.0f) SetFillAmount(std::max(fillAmount - val, 0.0f));
}

void BeverageItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* zone = collData.trigger.get();
    BaseItem* owner = zone ? zone->owner.get() : nullptr;
    if (fillAmount <= 0.0f || !CanDrink() || !owner || zone->type != ItemComponentTrigger::Type::Mouth)
        return;
    isDrinking = true;
    // Moved straight from one mouth to another: the first one closes.
    if (BaseItem* previous = targetItem.get()) DrinkerMouth::SetOpen(previous, false);
    targetItem = owner;
    DrinkerMouth::SetOpen(owner, true);
    RotateToAngle(POUR_ANGLE);
    AudioManager::Instance().PlayAudio(AudioConst::DRINKING, true, GetAudioPlayer(true));
}

void BeverageItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    const ItemComponentTrigger* zone = collData.trigger.get();
    // Only the present drinker's mouth counts. After a move straight to a second mouth, a late
    // exit from the first must not end the new drinking.
    if (zone && zone->type == ItemComponentTrigger::Type::Mouth && targetItem && zone->owner == targetItem)
        RecoverNormal();
}

void BeverageItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    RecoverNormal();
}

void BeverageItem::RecoverNormal() {
    // Cleared before the early return, so draining stops even if the drinker no longer exists.
    isDrinking = false;
    BaseItem* drinker = targetItem.get();
    if (!drinker) return;
    DrinkerMouth::SetOpen(drinker, false);
    RotateToAngle(0.0f);
    targetItem.reset();
    RemoveAudioPlayer();
}

void BeverageItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrinking) return;
    // A frame of 0.02 s drinks 0.01 of the fill, which is worth 0.05 of growth to a pet.
    minusVal = DRINK_SPEED * object().world().time().deltaTime;
    MinusFill(minusVal);
    if (fillAmount <= 0.0f) {
        RecoverNormal();
        // RecoverNormal returns before its own sound stop when the drinker is gone, so the loop is
        // ended here as well.
        RemoveAudioPlayer();
    }
    // The frame that empties the drink has already let the drinker go: it feeds no growth.
    if (AnimalBItem* pet = DrinkerMouth::Pet(targetItem.get()))
        pet->AddGrowUpTime(PET_GROWTH_PER_DRINK * minusVal);
}
