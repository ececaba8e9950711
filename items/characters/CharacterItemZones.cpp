// What the character's zones do with items: seats found under the legs, food at the mouth, hands reaching
// out, and the items its hands, legs, head, face and body take.
#include <algorithm>

#include "core/config/ItemData.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

void SetLocal(BaseItem& item, host::Vec2 at) {
    item.object().setLocalPosition({at.x, at.y, item.object().localPosition().z});
}

}  // namespace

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
    if (!item || !trigger || item == parentItem.get()) return;
    if (LegOf(trigger->type)) {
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
        if (row && row->canHold && !hand->targetItem && !hand->takeItem && !FaceSleeps()) hand->targetItem = item;
    }
}

void CharacterItem::OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger) return;
    if (LegOf(trigger->type)) {
        for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
            if (leg) leg->RemoveTargetItem(item);
        }
    } else if (trigger->type == Zone::Mouth) {
        if (item->CanEat() && CanEatThings()) SetMouthState(Face::MouthState::Normal);
    } else if (Hand* hand = HandOf(trigger->type)) {
        if (hand->targetItem.get() == item) hand->targetItem.reset();
    }
}

host::Transform* CharacterItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger || isLock || FaceSleeps()) return nullptr;
    const ItemData* row = item->itemData();
    const auto attach = [&](AttachType type, DepthType depth, host::Transform* answer) -> host::Transform* {
        return answer && AttachItem(item, depth, type, false) ? answer : nullptr;
    };
    switch (trigger->type) {
        case Zone::LeftHand:
        case Zone::RightHand: {
            Hand* hand = HandOf(trigger->type);
            if (!hand) return nullptr;
            const bool left = trigger->type == Zone::LeftHand;
            if (row && row->canPutHand) {
                return attach(left ? AttachType::PutLeftHand : AttachType::PutRightHand, DepthType::Front,
                              hand->lowerArm.get());
            }
            if (hand->takeItem) return nullptr;
            return attach(left ? AttachType::LeftHandTake : AttachType::RightHandTake, DepthType::Front,
                          hand->takePoint.get());
        }
        case Zone::LeftLeg:
        case Zone::RightLeg: {
            Leg* leg = LegOf(trigger->type);
            const bool left = trigger->type == Zone::LeftLeg;
            return leg ? attach(left ? AttachType::PutLeftLeg : AttachType::PutRightLeg, DepthType::Ahead,
                                leg->lowerLeg.get())
                       : nullptr;
        }
        case Zone::Head:
            return head ? attach(AttachType::PutHead, DepthType::Front, head->transform.get()) : nullptr;
        case Zone::Face:
            return head ? attach(AttachType::PutFace, DepthType::Front, head->transform.get()) : nullptr;
        case Zone::Body:
            return body ? attach(AttachType::PutBody, DepthType::Front, body->transform.get()) : nullptr;
        default:
            return nullptr;
    }
}

bool CharacterItem::CanPutHead(BaseItem* item) {
    return !FaceSleeps();
}
bool CharacterItem::CanPutFace() {
    return !FaceSleeps();
}
bool CharacterItem::CanPutBody() {
    return !FaceSleeps();
}
bool CharacterItem::CanPutHand() {
    return true;
}

bool CharacterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!item || item->parentItem) return false;
    const ItemData* row = item->itemData();
    if (archiveData && archiveData->layer == GameConst::LAYER_STORAGE_BOX && row && row->dontPutOtherScene)
        return false;
    // Where the item hangs and, with updatePosition, where in it; the garment and holding code adds the
    // flips, angles and hidden parts.
    host::Transform* holder = nullptr;
    host::Vec2 at;
    switch (type) {
        case AttachType::LeftHandTake:
        case AttachType::RightHandTake: {
            Hand* hand = type == AttachType::LeftHandTake ? leftHand.get() : rightHand.get();
            if (!hand || (!updatePosition && hand->state != Hand::State::Default)) return false;
            hand->SetTakeItem(item);
            holder = hand->takePoint.get();
            if (row) at = {row->holdX, row->holdY};
            break;
        }
        case AttachType::PutHead:
        case AttachType::PutFace:
            holder = head ? head->transform.get() : nullptr;
            if (row) at = type == AttachType::PutHead ? host::Vec2{row->putHeadX, row->putHeadY}
                                                      : host::Vec2{row->putFaceX, row->putFaceY};
            break;
        case AttachType::PutBody:
        case AttachType::Wear:
            holder = body ? body->transform.get() : nullptr;
            if (row && type == AttachType::PutBody) at = {row->putBodyX, row->putBodyY};
            break;
        case AttachType::PutLeftHand:
        case AttachType::PutRightHand: {
            Hand* hand = type == AttachType::PutLeftHand ? leftHand.get() : rightHand.get();
            holder = hand ? hand->lowerArm.get() : nullptr;
            if (row) at = {row->putHandX, row->putHandY};
            break;
        }
        case AttachType::PutLeftLeg:
        case AttachType::PutRightLeg: {
            Leg* leg = type == AttachType::PutLeftLeg ? leftLeg.get() : rightLeg.get();
            holder = leg ? leg->attachPoint.get() : nullptr;
            if (row) at = {row->putLegX, row->putLegY};
            break;
        }
        default:
            break;
    }
    if (holder) {
        item->SetParent(holder);
        if (updatePosition) SetLocal(*item, at);
    }
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (!attached && (type == AttachType::LeftHandTake || type == AttachType::RightHandTake)) {
        Hand* hand = type == AttachType::LeftHandTake ? leftHand.get() : rightHand.get();
        if (hand && hand->takeItem.get() == item) hand->SetTakeItem(nullptr);
    }
    if (attached && (type == AttachType::PutHead || type == AttachType::PutFace)) CalculateHeight();
    return attached;
}

void CharacterItem::ReleaseAttachItem(BaseItem* item) {
    if (!item) return;
    const AttachType type = item->attachType;
    if (type == AttachType::LeftHandTake || type == AttachType::RightHandTake) {
        Hand* hand = type == AttachType::LeftHandTake ? leftHand.get() : rightHand.get();
        if (hand && hand->takeItem.get() == item) hand->SetTakeItem(nullptr);
    }
    BaseItem::ReleaseAttachItem(item);
    if (type == AttachType::PutHead || type == AttachType::PutFace) CalculateHeight();
}

bool CharacterItem::ChildContainsBandage(AttachType type) const {
    return std::any_of(childItems.begin(), childItems.end(), [type](const host::Handle<BaseItem>& child) {
        return child && child->attachType == type && child->ScriptType() == ItemScriptTypeConst::BANDAGE;
    });
}

bool CharacterItem::CanUseBandage(ItemComponentTrigger* trigger) const {
    if (!trigger) return false;
    switch (trigger->type) {
        case Zone::LeftHand: return !ChildContainsBandage(AttachType::PutLeftHand);
        case Zone::RightHand: return !ChildContainsBandage(AttachType::PutRightHand);
        case Zone::LeftLeg: return !ChildContainsBandage(AttachType::PutLeftLeg);
        case Zone::RightLeg: return !ChildContainsBandage(AttachType::PutRightLeg);
        case Zone::Head:
        case Zone::Face:
            return !ChildContainsBandage(AttachType::PutFace) && !ChildContainsBandage(AttachType::PutHead);
        default: return false;
    }
}

// The garment code draws the garments; until then the ids are kept for the archive.
void CharacterItem::InitTops(int id) {
    if (body) body->topsId = id;
}
void CharacterItem::InitTopsIcon(int id) {
    if (body) body->topsIconId = id;
}
void CharacterItem::InitPants(int id) {
    if (body) body->pantsId = id;
}
void CharacterItem::InitShoes(int id) {
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->shoesId = id;
    }
}
int CharacterItem::GetTopsId() const {
    return body ? body->topsId : 0;
}
