/*
 * Plays the listening sound while the stethoscope touches a character's body or a pet. Characters
 * are noticed through their body zones and pets through whole-item contact, and both paths meet in
 * Listen, which keeps a single targetItem. Leaving that target or letting go ends the sound
 * through ResetTargetItem; letting go also starts the return that AfterFrameStep carries on.
 */
#include "items/medical/exam/StethoscopeItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {
bool IsBodyOfCharacter(const ColliderData& collData) {
    const BaseItem* owner = collData.item.get();
    const ItemComponentTrigger* zone = collData.trigger.get();
    return owner && zone && zone->type == ItemComponentTrigger::Type::Body &&
           owner->ScriptType() == ItemScriptTypeConst::CHARACTER;
}
bool IsPet(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::ANIMAL_B;
}
}  // namespace

void StethoscopeItem::ResetState() {
    BaseItem::ResetState();
    InitPlaceItem();
}

void StethoscopeItem::AfterFrameStep() {
    HadRopeItem::AfterFrameStep();
    UpdatePutBackAnim();
}

void StethoscopeItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    if (IsBodyOfCharacter(collData)) Listen(collData.item.get());
}

void StethoscopeItem::OnItemTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemTriggerEnter(collData);
    if (IsPet(collData.item.get())) Listen(collData.item.get());
}

void StethoscopeItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    // Only the current target counts: after a move from A to B, a late exit from A leaves the
    // sound for B running.
    if (targetItem && IsBodyOfCharacter(collData) && collData.item.get() == targetItem.get())
        ResetTargetItem();
}

void StethoscopeItem::OnItemTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemTriggerExit(collData);
    if (IsPet(collData.item.get()) && collData.item.get() == targetItem.get()) ResetTargetItem();
}

void StethoscopeItem::Listen(BaseItem* target) {
    // The old target is dropped first, which stops its sound, so the sound starts anew for the new
    // one.
    ResetTargetItem();
    targetItem = target;
    BaseItem::PlayDragSound();
}

void StethoscopeItem::ResetTargetItem() {
    // Without a target there is nothing to stop, so TouchUp can call this whether or not anything
    // was touched.
    if (!targetItem) return;
    targetItem = nullptr;
    StopDragSound();
}

void StethoscopeItem::TouchDown(TouchEventData& touchEventData) {
    HadRopeItem::TouchDown(touchEventData);
    needBack = true;
}

void StethoscopeItem::TouchUp(TouchEventData& touchEventData) {
    HadRopeItem::TouchUp(touchEventData);
    PutBackPlaceItem();
    ResetTargetItem();
}

// Moves the stethoscope home in one step, without the flight that TouchUp starts. It is released
// from its present parent before the holder attaches it; without a holder it stays where it is.
void StethoscopeItem::PutBackPlaceItemImmediately() {
    BaseItem* holder = placeItem.get();
    if (!holder) return;
    if (BaseItem* parent = parentItem.get()) parent->ReleaseAttachItem(this);
    holder->AttachItem(this, DepthType::Front, AttachType::PlacePoint, true);
}
