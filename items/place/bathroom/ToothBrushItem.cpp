/*
 * Opens a mouth and plays the brushing effect and sound while the brush touches it. Entering a
 * mouth zone stores its owner and the zone in targetItem and targetTrigger; leaving that zone or
 * letting go passes through ResetTarget, which closes the mouth and clears both.
 */
#include "items/place/bathroom/ToothBrushItem.hpp"

#include "items/characters/CharacterItem.hpp"
#include "items/framework/ColliderData.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/place/pet/DrinkerMouth.hpp"

namespace {
// The brushing foam just in front of the brush.
constexpr float BRUSH_EFFECT_Z = -0.0004f;

bool HasMouth(BaseItem* owner) {
    return dynamic_cast<CharacterItem*>(owner) || DrinkerMouth::Pet(owner);
}
}  // namespace

void ToothBrushItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* zone = collData.trigger.get();
    BaseItem* owner = zone ? zone->owner.get() : nullptr;
    if (!zone || zone->type != ItemComponentTrigger::Type::Mouth || !HasMouth(owner)) return;
    // A brush moved straight from one mouth to another closes the first before it opens the second.
    if (zone != targetTrigger.get()) ResetTarget();
    DrinkerMouth::SetOpen(owner, true);
    targetItem = owner;
    targetTrigger = zone;
    // The base versions are named outright because this class's own overrides are empty; an
    // unqualified call would play nothing.
    BaseItem::PlayDragEffect(BRUSH_EFFECT_Z, 0);
    BaseItem::PlayDragSound();
}

void ToothBrushItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // After a move from one mouth to another, a late exit from the first no longer matches and
    // must not stop the brushing in the second.
    if (!collData.trigger || collData.trigger != targetTrigger) return;
    ResetTarget();
    StopDragSound();
    StopDragEffect();
}

void ToothBrushItem::PlayDragEffect(float, int) {}

void ToothBrushItem::PlayDragSound() {}

void ToothBrushItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    ResetTarget();
}

void ToothBrushItem::ResetTarget() {
    if (BaseItem* target = targetItem.get()) DrinkerMouth::SetOpen(target, false);
    targetItem.reset();
    targetTrigger.reset();
}
