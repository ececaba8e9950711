/*
 * Follows which character's mouth the tool is in and keeps that mouth and the dentist's screen in
 * step. Entering a mouth zone sets targetItem, opens the mouth and registers the tool; leaving it
 * or letting go runs ResetTarget, which undoes all three.
 */
#include "items/medical/dentist/ToothToolItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/dentist/ToothMachineDisplayerItem.hpp"

namespace {

// The mouth zone's character, or null for any other zone or a mouth of another kind (a pet).
CharacterItem* MouthOwner(const ColliderData& collData) {
    const ItemComponentTrigger* trigger = collData.trigger.get();
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Mouth) return nullptr;
    return dynamic_cast<CharacterItem*>(trigger->owner.get());
}

}  // namespace

void ToothToolItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void ToothToolItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
}

void ToothToolItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    CharacterItem* owner = MouthOwner(collData);
    if (!owner) return;
    // From one mouth straight into another: the screen keeps the tool.
    ResetTarget(false);
    targetItem = owner;
    owner->SetMouthState(Face::MouthState::Open);
    if (ToothMachineDisplayerItem* screen = Displayer()) screen->AddToothTool(this);
}

void ToothToolItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    CharacterItem* owner = MouthOwner(collData);
    // With overlapping zones the new mouth can be entered before the old one is left. targetItem
    // is then already the new owner, so the late exit is ignored and the tool stays registered.
    if (owner && owner == targetItem.get()) ResetTarget(true);
}

void ToothToolItem::TouchDown(TouchEventData& touchEventData) {
    HadRopeItem::TouchDown(touchEventData);
    needBack = true;
}

void ToothToolItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    PutBackPlaceItem();
    ResetTarget(true);
}

ToothMachineDisplayerItem* ToothToolItem::Displayer() {
    // A screen that was not found, or has been destroyed since, is looked up again on the next
    // call.
    if (!displayer)
        displayer = dynamic_cast<ToothMachineDisplayerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::TOOTH_MACHINE_DISPLAYER));
    return displayer.get();
}

void ToothToolItem::ResetTarget(bool stopDisplayer) {
    // Uses targetItem before it is cleared. With stopDisplayer false only the mouth is closed, so
    // the tool keeps its place in the screen's list and the game its progress.
    if (CharacterItem* target = targetItem.get()) target->SetMouthState(Face::MouthState::Normal);
    targetItem.reset();
    if (!stopDisplayer) return;
    if (ToothMachineDisplayerItem* screen = Displayer()) screen->RemoveToothTool(this);
}
