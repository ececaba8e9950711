// The character as a holder of items: what its hand, leg, head, face and body zones take on a drop, where
// each item hangs and how it is turned, the clothing and hair the items hide, and letting go again.
#include <algorithm>

#include "core/config/ItemData.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;
using Attach = BaseItem::AttachType;

// Keeps the item's local z, so giving it a place on a part does not disturb its depth.
void SetLocal(BaseItem& item, float x, float y) {
    item.object().setLocalPosition({x, y, item.object().localPosition().z});
}

// A part without a transform leaves the item under its present parent.
void SetParentOf(BaseItem& item, const host::Handle<host::Transform>& parent) {
    if (parent) item.SetParent(parent.get());
}

// The row flips the item in this hand: 1 in the left hand, 2 in the right.
bool HoldFlips(const Hand& hand, const ItemData& row) {
    // Any other holdFlip value, such as 0, flips the item in neither hand. Attach and release both
    // ask this, so an item is turned back under the same condition that turned it.
    return (hand.dir == Hand::Dir::Right && row.holdFlip == 2) ||
           (hand.dir == Hand::Dir::Left && row.holdFlip == 1);
}

bool IsTake(Attach type) {
    return type == Attach::LeftHandTake || type == Attach::RightHandTake;
}

// Hats and glasses alike hang on the head object (glasses too, so they turn with the head and not with the
// face's animations); an item that hides the hair hides both hairs.
void PutOnHead(CharacterItem& character, BaseItem& item, int angle, host::Vec2 at, bool updatePosition) {
    // Without a head nothing is touched. The angle and the hiding of the hair apply to each
    // attach, while place and scale are written only when updatePosition asks for the row's own
    // placement.
    if (!character.head) return;
    SetParentOf(item, character.head->transform);
    item.SetLocalRotation(0.0f, 0.0f, static_cast<float>(angle));
    const ItemData* row = item.itemData();
    // The back hair is hidden only along with the front hair, and ReleaseAttachItemFromHead keeps
    // the same condition when it shows them again.
    if (character.frontHair && row && row->hideHair) {
        character.frontHair->SetHairVisible(false);
        if (character.backHair) character.backHair->SetHairVisible(false);
    }
    if (updatePosition) {
        SetLocal(item, at.x, at.y);
        item.SetLocalScale(host::Vec3{1.0f, 1.0f, 1.0f});
    }
}

}  // namespace

// Turns the zone an item was dropped on into an attach type and a depth, tries the attach, and
// answers with the part's transform on success or null on refusal. A locked or sleeping character
// refuses in every zone. Drops pass updatePosition false, so the row's offsets are not applied.
host::Transform* CharacterItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger || isLock || FaceSleeps()) return nullptr;
    const ItemData* row = item->itemData();
    // The part is tested before AttachItem is called, so a missing part refuses the item while
    // nothing has changed yet.
    const auto attach = [&](Attach type, DepthType depth, host::Transform* answer) -> host::Transform* {
        return answer && AttachItem(item, depth, type, false) ? answer : nullptr;
    };
    switch (trigger->type) {
        case Zone::LeftHand:
        case Zone::RightHand: {
            Hand* hand = HandOf(trigger->type);
            if (!hand) return nullptr;
            const bool left = trigger->type == Zone::LeftHand;
            // An item marked canPutHand goes onto the lower arm. Anything else, including an item
            // without a row, is taken into the hand at the take point.
            if (row && row->canPutHand) {
                return attach(left ? Attach::PutLeftHand : Attach::PutRightHand, DepthType::Front,
                              hand->lowerArm.get());
            }
            return attach(left ? Attach::LeftHandTake : Attach::RightHandTake, DepthType::Front,
                          hand->takePoint.get());
        }
        case Zone::LeftLeg:
        case Zone::RightLeg: {
            Leg* leg = LegOf(trigger->type);
            const bool left = trigger->type == Zone::LeftLeg;
            // Legs use the Ahead depth where the other zones use Front. The answer is the lower
            // leg, although AttachItemToLeg parents the item to the leg's attach point.
            return leg ? attach(left ? Attach::PutLeftLeg : Attach::PutRightLeg, DepthType::Ahead,
                                leg->lowerLeg.get())
                       : nullptr;
        }
        case Zone::Head:
            return head ? attach(Attach::PutHead, DepthType::Front, head->transform.get()) : nullptr;
        case Zone::Face:
            // Tests the head and not the face, because PutOnHead hangs face items on the head
            // object too.
            return head ? attach(Attach::PutFace, DepthType::Front, head->transform.get()) : nullptr;
        case Zone::Body:
            return body ? attach(Attach::PutBody, DepthType::Front, body->transform.get()) : nullptr;
        // The mouth ends here; InitCharacter binds it without an attach callback.
        default:
            return nullptr;
    }
}

// The item is not looked at: only sleep decides, as for the face and the body.
bool CharacterItem::CanPutHead(BaseItem* item) {
    return !FaceSleeps();
}
bool CharacterItem::CanPutFace() {
    return !FaceSleeps();
}
bool CharacterItem::CanPutBody() {
    return !FaceSleeps();
}
// Stays true even in sleep. A drop on a sleeping character's hand is still refused, by
// OnComponentAttachItemTrigger.
bool CharacterItem::CanPutHand() {
    return true;
}

// Runs the refusals, then the work on the part for the type, then the base's attach, then what
// depends on the new child. The item must be free: one that still has a parent is refused, and so
// is one that already holds this character, which would close a loop.
bool CharacterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // The base's own refusals first: the parenting below must not run for an attach that will not happen.
    if (!item || item == this || item->parentItem || item->ContainsChild(this)) return false;
    const ItemData* row = item->itemData();
    // A character lying in the storage box layer does not take items whose row forbids moving them
    // to another scene. Items without a row pass this test.
    if (archiveData && archiveData->layer == GameConst::LAYER_STORAGE_BOX && row && row->dontPutOtherScene)
        return false;
    switch (type) {
        case Attach::LeftHandTake:
        case Attach::RightHandTake: {
            Hand* hand = type == Attach::LeftHandTake ? leftHand.get() : rightHand.get();
            // With updatePosition false, as in a drop, the hand must be in its Default state. With
            // updatePosition true its state is ignored, so an item can be put back into a hand in
            // any pose.
            if (!hand || (!updatePosition && hand->state != Hand::State::Default)) return false;
            // A hand holds one item, whichever way the take comes (a drop, a restored holder, an item's
            // code).
            if (hand->takeItem && hand->takeItem.get() != item) return false;
            AttachItemToHandTake(hand, item, updatePosition);
            break;
        }
        case Attach::PutHead:
            AttachItemToHead(item, updatePosition);
            break;
        case Attach::PutFace:
            AttachItemToFace(item, updatePosition);
            break;
        case Attach::PutBody:
            AttachItemToBody(item, updatePosition);
            break;
        case Attach::Wear:
            // A worn garment only follows the body; it gets no offset or angle here, and
            // ChangeTops draws the clothes themselves from the ids.
            if (body) SetParentOf(*item, body->transform);
            break;
        case Attach::PutLeftHand:
        case Attach::PutRightHand:
            AttachItemToHand(type == Attach::PutLeftHand ? leftHand.get() : rightHand.get(), item,
                             updatePosition);
            break;
        case Attach::PutLeftLeg:
        case Attach::PutRightLeg:
            AttachItemToLeg(type == Attach::PutLeftLeg ? leftLeg.get() : rightLeg.get(), item,
                            updatePosition);
            break;
        default:
            break;
    }
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    // AttachItemToHandTake has already filled the hand's slot by now. If the base refuses, the
    // slot is emptied again, or the hand would count as full and turn away every later item.
    if (!attached) {
        if (IsTake(type)) {
            Hand* hand = type == Attach::LeftHandTake ? leftHand.get() : rightHand.get();
            if (hand && hand->takeItem.get() == item) hand->SetTakeItem(nullptr);
        }
        return false;
    }
    // Comes after the base's attach because CalculateHeight goes through childItems and reads each
    // child's attachType.
    if (type == Attach::PutHead || type == Attach::PutFace) CalculateHeight();
    if (type == Attach::PutLeftHand && updatePosition) item->ResetLocalScale();
    return true;
}

// The slot is filled and the item parented before the row is looked at, so an item without a row
// can still be held, just without flip, angle or offset.
void CharacterItem::AttachItemToHandTake(Hand* hand, BaseItem* item, bool updatePosition) {
    if (!hand || !item) return;
    const ItemData* row = item->itemData();
    hand->SetTakeItem(item);
    SetParentOf(*item, hand->takePoint);
    if (!row) return;
    if (HoldFlips(*hand, *row)) item->FlipHorizontal(false);
    item->SetLocalRotation(0.0f, 0.0f, static_cast<float>(row->holdAngle));
    if (updatePosition) SetLocal(*item, row->holdX, row->holdY);
}

// Unlike a hand or the body, the head needs a row: without one the item is not moved onto the head
// here.
void CharacterItem::AttachItemToHead(BaseItem* item, bool updatePosition) {
    const ItemData* row = item ? item->itemData() : nullptr;
    if (row) PutOnHead(*this, *item, row->putHeadAngle, {row->putHeadX, row->putHeadY}, updatePosition);
}

void CharacterItem::AttachItemToFace(BaseItem* item, bool updatePosition) {
    const ItemData* row = item ? item->itemData() : nullptr;
    if (row) PutOnHead(*this, *item, row->putFaceAngle, {row->putFaceX, row->putFaceY}, updatePosition);
}

void CharacterItem::AttachItemToBody(BaseItem* item, bool updatePosition) {
    if (!item || !body) return;
    SetParentOf(*item, body->transform);
    const ItemData* row = item->itemData();
    if (row && updatePosition) SetLocal(*item, row->putBodyX, row->putBodyY);
}

// The row's flags act on each attach, while the offset waits for updatePosition. An item with
// putHandFlip is turned only on the left arm, and ReleaseAttachItemFromHand turns it back on that
// arm alone.
void CharacterItem::AttachItemToHand(Hand* hand, BaseItem* item, bool updatePosition) {
    if (!hand || !item) return;
    SetParentOf(*item, hand->lowerArm);
    const ItemData* row = item->itemData();
    if (!row) return;
    if (row->hideTops) hand->SetLowerArmClothingVisible(false);
    if (row->putHandFlip && hand->dir == Hand::Dir::Left) item->FlipHorizontal(false);
    if (updatePosition) SetLocal(*item, row->putHandX, row->putHandY);
}

// hidePants and hideShoes are independent, so an item can cover the trouser leg, the shoe, both or
// neither. Only the leg it hangs on is affected.
void CharacterItem::AttachItemToLeg(Leg* leg, BaseItem* item, bool updatePosition) {
    if (!leg || !item) return;
    SetParentOf(*item, leg->attachPoint);
    const ItemData* row = item->itemData();
    if (!row) return;
    item->SetLocalRotation(0.0f, 0.0f, static_cast<float>(row->putLegAngle));
    if (row->hidePants) leg->SetLowerLegClothingVisible(false);
    if (row->hideShoes) leg->SetShoesVisible(false);
    if (updatePosition) SetLocal(*item, row->putLegX, row->putLegY);
}

void CharacterItem::ReleaseAttachItem(BaseItem* item) {
    if (!item) return;
    // The type is copied first because it is needed again after the base has released the item,
    // when the item's own field may no longer hold it.
    const AttachType type = item->attachType;
    switch (type) {
        case Attach::LeftHandTake:
            ReleaseAttachItemFromHandTake(leftHand.get(), item);
            break;
        case Attach::RightHandTake:
            ReleaseAttachItemFromHandTake(rightHand.get(), item);
            break;
        case Attach::PutHead:
            ReleaseAttachItemFromHead(item);
            break;
        case Attach::PutFace:
            ReleaseAttachItemFromFace(item);
            break;
        case Attach::PutLeftHand:
            ReleaseAttachItemFromHand(leftHand.get(), item);
            break;
        case Attach::PutRightHand:
            ReleaseAttachItemFromHand(rightHand.get(), item);
            break;
        case Attach::PutLeftLeg:
            ReleaseAttachItemFromLeg(leftLeg.get(), item);
            break;
        case Attach::PutRightLeg:
            ReleaseAttachItemFromLeg(rightLeg.get(), item);
            break;
        default:
            break;
    }
    // The work on the parts comes before this, while the item is still a child; that is why
    // OtherChildHides has to leave it out by pointer.
    BaseItem::ReleaseAttachItem(item);
    // The height is measured once the item is gone, so a removed hat no longer counts and hair
    // shown again does.
    if (type == Attach::PutHead || type == Attach::PutFace) CalculateHeight();
}

// Lets a part reappear only when its last cover goes. The flag is a pointer to a member of the
// row, so one search serves tops, trousers, shoes and hair. A caller interested in a single attach
// type passes it twice.
bool CharacterItem::OtherChildHides(const BaseItem* item, AttachType first, AttachType second,
                                    bool ItemData::*flag) const {
    return std::any_of(childItems.begin(), childItems.end(), [&](const host::Handle<BaseItem>& handle) {
        const BaseItem* child = handle.get();
        if (!child || child == item || (child->attachType != first && child->attachType != second))
            return false;
        const ItemData* row = child->itemData();
        return row && row->*flag;
    });
}

void CharacterItem::ReleaseAttachItemFromHandTake(Hand* hand, BaseItem* item) {
    // If the hand holds something else, nothing happens, so releasing the wrong item cannot empty
    // the hand.
    if (!hand || !item || hand->takeItem.get() != item) return;
    ItemScene().AttachItemToLayer(item, 0);
    hand->SetTakeItem(nullptr);
    // Upright again about x and y; the turn about z stays as the hand left it.
    item->SetRotation(0.0f, 0.0f, item->GetRotation().z);
    const ItemData* row = item->itemData();
    // The counterpart of the flip in AttachItemToHandTake, with the opposite argument.
    if (row && HoldFlips(*hand, *row)) item->FlipHorizontal(true);
}

void CharacterItem::ReleaseAttachItemFromHand(Hand* hand, BaseItem* item) {
    if (!hand || !item) return;
    const ItemData* row = item->itemData();
    if (!row) return;
    if (row->hideTops) {
        const AttachType side = hand->dir == Hand::Dir::Left ? Attach::PutLeftHand : Attach::PutRightHand;
        // With two items on the left arm that both hide the sleeve, releasing the first passes
        // false and the sleeve stays hidden; releasing the second finds no other and passes true.
        hand->SetLowerArmClothingVisible(!OtherChildHides(item, side, side, &ItemData::hideTops));
    }
    if (row->putHandFlip && hand->dir == Hand::Dir::Left) item->FlipHorizontal(true);
}

// Trousers and shoes are checked separately: if the item hid both and another item on this leg
// hides only the shoe, the trouser leg comes back and the shoe stays hidden.
void CharacterItem::ReleaseAttachItemFromLeg(Leg* leg, BaseItem* item) {
    if (!leg || !item) return;
    const ItemData* row = item->itemData();
    if (!row) return;
    const AttachType side = leg->dir == Leg::Dir::Left ? Attach::PutLeftLeg : Attach::PutRightLeg;
    if (row->hidePants)
        leg->SetLowerLegClothingVisible(!OtherChildHides(item, side, side, &ItemData::hidePants));
    if (row->hideShoes) leg->SetShoesVisible(!OtherChildHides(item, side, side, &ItemData::hideShoes));
}

void CharacterItem::ReleaseAttachItemFromHead(BaseItem* item) {
    const ItemData* row = item ? item->itemData() : nullptr;
    // An item that does not hide hair leaves it alone, so taking off plain glasses cannot bring
    // back hair that a hat is hiding.
    if (!frontHair || !row || !row->hideHair) return;
    // Both types are searched because a hat and a face item hide the same hair.
    if (OtherChildHides(item, Attach::PutHead, Attach::PutFace, &ItemData::hideHair)) return;
    frontHair->SetHairVisible(true);
    if (backHair) backHair->SetHairVisible(true);
}

void CharacterItem::ReleaseAttachItemFromFace(BaseItem* item) {
    ReleaseAttachItemFromHead(item);
}

// Counts only a bandage attached with exactly this type; other items on the same part do not
// matter.
bool CharacterItem::ChildContainsBandage(AttachType type) const {
    return std::any_of(childItems.begin(), childItems.end(), [type](const host::Handle<BaseItem>& child) {
        return child && child->attachType == type && child->ScriptType() == ItemScriptTypeConst::BANDAGE;
    });
}

// Allows one bandage on each hand and each leg, and one for head and face together, so a bandage
// on the face also blocks the head. The body, the mouth and a null trigger answer false.
bool CharacterItem::CanUseBandage(ItemComponentTrigger* trigger) const {
    if (!trigger) return false;
    switch (trigger->type) {
        case Zone::LeftHand:
            return !ChildContainsBandage(Attach::PutLeftHand);
        case Zone::RightHand:
            return !ChildContainsBandage(Attach::PutRightHand);
        case Zone::LeftLeg:
            return !ChildContainsBandage(Attach::PutLeftLeg);
        case Zone::RightLeg:
            return !ChildContainsBandage(Attach::PutRightLeg);
        case Zone::Head:
        case Zone::Face:
            return !ChildContainsBandage(Attach::PutFace) && !ChildContainsBandage(Attach::PutHead);
        default:
            return false;
    }
}
