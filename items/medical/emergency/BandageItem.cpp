/*
 * Shapes a bandage to the body part under it and attaches it there. During a drag the zone events
 * keep a list of touched parts, with target as the latest, and CheckState turns that into a look.
 * ScriptCheckCollsStart offers the bandage to target's zone and, if it is taken, places it and
 * shows the wrap effect. Once it is on a character, attachType decides the look in place of
 * target, and UpdateFrontDepth keeps it level with the limb's clothing.
 */
#include "items/medical/emergency/BandageItem.hpp"

#include <algorithm>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/characters/Hand.hpp"
#include "items/characters/Leg.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;
using State = BandageItem::State;

// The wrap on a part: sound, burst for 2 s and sparkle for 3 s just above the bandage.
const ItemPop WRAP_POP{{0.0f, 0.4f, -0.0004f}, 2.0f, {0.0f, 0.4f, -0.0004f}, 3.0f};
// Where the leg shape sits on a left and a right leg.
constexpr float LEFT_LEG_X = 0.05f;
constexpr float RIGHT_LEG_X = 0.07f;

bool IsCharacter(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

State StateOfZone(Zone type) {
    switch (type) {
        case Zone::LeftHand:
            return State::LeftHand;
        case Zone::RightHand:
            return State::RightHand;
        case Zone::Head:
        case Zone::Face:
            return State::Head;
        case Zone::LeftLeg:
            return State::LeftLeg;
        case Zone::RightLeg:
            return State::RightLeg;
        default:
            return State::Normal;
    }
}

// Left and right share one shape; SetState shifts and mirrors it for the legs. The names returned
// must match SHAPES, which Init checks against the model's children.
const char* ShapeOf(State state) {
    switch (state) {
        case State::Head:
            return "Head";
        case State::LeftHand:
        case State::RightHand:
            return "Hand";
        case State::LeftLeg:
        case State::RightLeg:
            return "Leg";
        default:
            return "Normal";
    }
}

// The character the zone belongs to while it still takes a bandage there, else null.
CharacterItem* AcceptingOwner(ItemComponentTrigger* zone) {
    auto* owner = zone ? dynamic_cast<CharacterItem*>(zone->owner.get()) : nullptr;
    return owner && owner->CanUseBandage(zone) ? owner : nullptr;
}

constexpr const char* SHAPES[] = {"Normal", "Head", "Hand", "Leg"};

}  // namespace

void BandageItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    for (const char* shape : SHAPES) {
        // A missing shape is only logged; SetState copes by leaving the old look.
        if (modelTrans && !modelTrans->findChild(shape))
            Trace::LogWarning("物件" + ConfigId() + " 未配置" + shape, &object());
    }
}

void BandageItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    ItemComponentTrigger* zone = collData.trigger.get();
    if (!zone || !IsCharacter(zone->owner.get()) || !AcceptingOwner(zone)) return;
    const Zone type = zone->type;
    // Zones of other kinds must stay out, since the latest one entered becomes target and would
    // replace a usable part.
    if (type != Zone::Head && type != Zone::LeftHand && type != Zone::RightHand && type != Zone::LeftLeg &&
        type != Zone::RightLeg)
        return;
    const host::Handle<ItemComponentTrigger> handle(zone);
    if (std::ranges::find(triggers, handle) != triggers.end()) return;
    triggers.push_back(handle);
    // Entering the head and then the left hand makes the hand the target; leaving the hand returns
    // to the head, while leaving the head first does not change the look.
    target = handle;
    CheckState();
}

void BandageItem::OnItemCompTriggerExit(const ColliderData& collData) {
    ItemComponentTrigger* zone = collData.trigger.get();
    if (!zone) return;
    std::erase(triggers, host::Handle<ItemComponentTrigger>(zone));
    if (target.get() != zone) return;
    // Back to the part touched before, when the bandage still lies on it.
    target = triggers.empty() ? host::Handle<ItemComponentTrigger>() : triggers.back();
    CheckState();
}

void BandageItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    // Old zones are dropped so the drag starts with an empty list. The look stays until the next
    // CheckState.
    triggers.clear();
    target.reset();
}

void BandageItem::TouchUp(TouchEventData& touchEventData) {
    // Comes before the clearing, because ScriptCheckCollsStart can do nothing once target is
    // empty.
    BaseItem::TouchUp(touchEventData);
    triggers.clear();
    target.reset();
    CheckState();
}

bool BandageItem::ScriptCheckCollsStart() {
    ItemComponentTrigger* zone = target.get();
    const ItemData* row = itemData();
    if (!zone || !row || !zone->OnAttachItem) return false;
    host::Vec2 offset;
    // The offset is chosen before the zone is asked, so an unsupported kind is refused with
    // nothing attached yet.
    switch (zone->type) {
        case Zone::LeftHand:
        case Zone::RightHand:
            offset = {row->putHandX, row->putHandY};
            break;
        case Zone::LeftLeg:
        case Zone::RightLeg:
            offset = {row->putLegX, row->putLegY};
            break;
        case Zone::Head:
            offset = {row->putHeadX, row->putHeadY};
            break;
        default:
            return false;
    }
    if (!zone->OnAttachItem(this, zone)) return false;
    // Set after the attachment, since a local position counts from the parent; the effect then
    // starts from the final position.
    SetLocalPosition(offset.x, offset.y);
    WRAP_POP.Show(GetPosition());
    return true;
}

void BandageItem::OnAttachItemComplete(bool) {
    CheckState();
}

void BandageItem::UpdateFrontDepth() {
    // The base depth stands for a bandage on the head and wherever the limb or its clothing is
    // missing; otherwise the clothing's world z replaces it, so that step has to follow the base
    // call.
    BaseItem::UpdateFrontDepth();
    const auto* wearer = dynamic_cast<const CharacterItem*>(parentItem.get());
    if (!wearer || !IsCharacter(wearer)) return;
    host::Transform* clothing = nullptr;
    switch (attachType) {
        case AttachType::PutLeftHand:
            clothing = wearer->leftHand ? wearer->leftHand->lowerArmClothing.get() : nullptr;
            break;
        case AttachType::PutRightHand:
            clothing = wearer->rightHand ? wearer->rightHand->lowerArmClothing.get() : nullptr;
            break;
        case AttachType::PutLeftLeg:
            clothing = wearer->leftLeg ? wearer->leftLeg->lowerLegClothing.get() : nullptr;
            break;
        case AttachType::PutRightLeg:
            clothing = wearer->rightLeg ? wearer->rightLeg->lowerLegClothing.get() : nullptr;
            break;
        default:
            return;
    }
    if (clothing) VelTransform::SetZ(&object(), clothing->position().z);
}

void BandageItem::CheckState() {
    if (IsCharacter(parentItem.get())) {
        switch (attachType) {
            case AttachType::PutHead:
            case AttachType::PutFace:
                SetState(State::Head);
                break;
            case AttachType::PutLeftHand:
                SetState(State::LeftHand);
                break;
            case AttachType::PutRightHand:
                SetState(State::RightHand);
                break;
            case AttachType::PutLeftLeg:
                SetState(State::LeftLeg);
                break;
            case AttachType::PutRightLeg:
                SetState(State::RightLeg);
                break;
            default:
                break;
        }
        // While the bandage is on a character, target is not consulted, even when attachType
        // matches no case and the look stays.
        return;
    }
    ItemComponentTrigger* zone = target.get();
    // AcceptingOwner returns null for a null zone, so zone->type is read only when there is one.
    SetState(AcceptingOwner(zone) ? StateOfZone(zone->type) : State::Normal);
}

void BandageItem::SetState(State val) {
    if (val == state) return;
    state = val;
    host::Transform* modelTrans = model.get();
    host::Transform* shape = modelTrans ? modelTrans->findChild(ShapeOf(state)) : nullptr;
    // Without that shape the bandage keeps the look it has.
    if (!shape) return;
    if (state == State::LeftLeg) VelTransform::SetLocalX(shape, LEFT_LEG_X);
    if (state == State::RightLeg) VelTransform::SetLocalX(shape, RIGHT_LEG_X);
    // The mirror is on the model, so the shape's x flips too: the left leg's 0.05 shows at -0.05,
    // the right leg's 0.07 at 0.07. Otherwise the scale goes back to 1.
    VelTransform::SetLocalScaleX(modelTrans, state == State::LeftLeg ? -1.0f : 1.0f);
    for (std::size_t i = 0; i < modelTrans->childCount(); ++i)
        VelTransform::SetObjectActive(modelTrans->child(i), modelTrans->child(i) == shape);
    const host::BoxCollider* shapeColl = shape->getComponent<host::BoxCollider>();
    if (host::BoxCollider* own = coll.get(); own && shapeColl) {
        // The touch area takes the shape's size and height but stays centred sideways, whatever
        // the leg shift.
        own->setOffset({0.0f, shape->localPosition().y});
        own->setSize(shapeColl->size());
    }
}
