// What the character's zones do with items while they are carried over them: seats found under the legs,
// food at the mouth, hands reaching out. What the zones take on a drop is in CharacterItemHolding.cpp.
#include "core/config/ItemData.hpp"
#include "items/characters/CharacterItem.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

}  // namespace

// Null means the zone is not a hand, so the trigger handlers use the result both as the test and
// as the hand.
Hand* CharacterItem::HandOf(Zone type) const {
    if (type == Zone::LeftHand) return leftHand.get();
    if (type == Zone::RightHand) return rightHand.get();
    return nullptr;
}

Leg* CharacterItem::LegOf(Zone type) const {
    if (type == Zone::LeftLeg) return leftLeg.get();
    if (type == Zone::RightLeg) return rightLeg.get();
    return nullptr;
}

void CharacterItem::OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    // The item the character is attached to is left out, so its own seat or holder never becomes a
    // target.
    if (!item || !trigger || item == parentItem.get()) return;
    if (LegOf(trigger->type)) {
        // Seats are gathered only while the character itself is being dragged, ready for
        // CheckColls to use on the drop.
        if (!isDrag || isInSBArea || !item->CanSit()) return;
        for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
            if (leg) leg->AddTargetItem(item);
        }
    } else if (trigger->type == Zone::Mouth) {
        if (!item->CanEat() || !CanEatThings()) return;
        ChangeFaceAnimation(Face::State::Default);
        SetMouthState(Face::MouthState::Open);
    } else if (Hand* hand = HandOf(trigger->type)) {
        const ItemData* row = item->itemData();
        // A hand reaches only when it has no target and holds nothing, so the first item to enter
        // keeps it until it leaves.
        if (row && row->canHold && !hand->targetItem && !hand->takeItem && !FaceSleeps())
            hand->targetItem = item;
    }
}

void CharacterItem::OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger) return;
    if (LegOf(trigger->type)) {
        // Entering added the item to both legs, so leaving takes it from both.
        for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
            if (leg) leg->RemoveTargetItem(item);
        }
    } else if (trigger->type == Zone::Mouth) {
        if (item->CanEat() && CanEatThings()) SetMouthState(Face::MouthState::Normal);
    } else if (Hand* hand = HandOf(trigger->type)) {
        // Another item passing out of the zone must not clear the one the hand is reaching for.
        if (hand->targetItem.get() == item) hand->targetItem.reset();
    }
}
