/*
 * Turns contact with a character's body into a shock and ends it again. Entering a body zone makes
 * its owner the targetItem, shakes it, starts the sound and spark and joins the monitor's list;
 * leaving that body or letting go undoes this through StopTargetItemShake. The flight home begins
 * in TouchUp and is carried on by AfterFrameStep.
 */
#include "items/medical/emergency/DefibrillatorItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/emergency/DefibrillatorDisplayerItem.hpp"

namespace {

// The spark sits just behind the paddles.
constexpr float SPARK_Z = 0.0004f;
constexpr int STORAGE_BOX_LAYER = 9;

// The character whose body zone this is, unless it waits in the storage box.
CharacterItem* BodyOwner(const ColliderData& collData) {
    const ItemComponentTrigger* zone = collData.trigger.get();
    if (!zone || zone->type != ItemComponentTrigger::Type::Body) return nullptr;
    BaseItem* owner = zone->owner.get();
    if (!owner || owner->ScriptType() != ItemScriptTypeConst::CHARACTER) return nullptr;
    if (owner->archiveData && owner->archiveData->layer == STORAGE_BOX_LAYER) return nullptr;
    return dynamic_cast<CharacterItem*>(owner);
}

// Looked up afresh on each call; the result is null when the item found is not a monitor, so
// callers test it.
DefibrillatorDisplayerItem* Monitor(const BaseItem& item) {
    return dynamic_cast<DefibrillatorDisplayerItem*>(
        item.ItemScene().GetItemByScriptType(ItemScriptTypeConst::DEFIBRILLATOR_DISPLAYER));
}

}  // namespace

void DefibrillatorItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void DefibrillatorItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
}

void DefibrillatorItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    CharacterItem* owner = BodyOwner(collData);
    if (!owner) return;
    // From one body straight onto another: the sound, the spark and the monitor go on.
    StopTargetItemShake(false);
    targetItem = owner;
    owner->PlayShakeAnim();
    // The calls name BaseItem because this class overrides both with empty bodies; unqualified,
    // they would do nothing.
    BaseItem::PlayDragSound();
    BaseItem::PlayDragEffect(SPARK_Z, 0);
    if (DefibrillatorDisplayerItem* monitor = Monitor(*this)) monitor->AddTarget(this);
}

void DefibrillatorItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    CharacterItem* owner = BodyOwner(collData);
    // After a slide from body A to body B the target is already B, so a late exit from A is
    // ignored and B keeps shaking.
    if (owner && owner == targetItem.get()) StopTargetItemShake(true);
}

void DefibrillatorItem::TouchDown(TouchEventData& touchEventData) {
    HadRopeItem::TouchDown(touchEventData);
    needBack = true;
    AudioManager::Instance().PlaySound(AudioConst::DEFIBRILLATOR_TAKE, 0);
}

void DefibrillatorItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    PutBackPlaceItem();
    StopTargetItemShake(true);
}

// With stopDisplayer false only the shake ends, and the sound, spark and monitor entry carry over
// to the next body. Without a target the rest still runs, so letting go in mid-air is fine.
void DefibrillatorItem::StopTargetItemShake(bool stopDisplayer) {
    if (CharacterItem* target = targetItem.get()) target->StopShakeAnim();
    targetItem.reset();
    if (!stopDisplayer) return;
    StopDragSound();
    StopDragEffect();
    if (DefibrillatorDisplayerItem* monitor = Monitor(*this)) monitor->RemoveTarget(this);
}
