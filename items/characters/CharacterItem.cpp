// The character's assembly from its rig, its trigger zones, the per-frame step and the small overrides.
#include "items/characters/CharacterItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"

namespace {

using Zone = ItemComponentTrigger::Type;

// Body sprite, tops, tops back, tops icon, pants, pants back; head (units of 1e-5).
constexpr float BODY_Z[] = {-10.0f, -13.0f, 20.0f, -1.0f, -11.0f, 18.0f};
constexpr float HEAD_Z = -12.0f;
// Local z of the limbs and back hair turned away while seated astride a ride.
constexpr float HALF_SIDE_BACK_Z = 1e-4f;
// The back hair's local z steps from 1.4e-4 to 2.4e-4 when a side is turned away, a rise of 1e-4,
// the same step HALF_SIDE_BACK_Z gives the limbs. Change one of the three and the others have to
// follow.
constexpr float BACK_HAIR_BACK_Z = 2.4e-4f;
constexpr float BACK_HAIR_Z = 1.4e-4f;
// The blowing hair's flutter and the body shake.
constexpr float HAIR_SCALE_JITTER = 0.02f;
constexpr float HAIR_ANGLE_JITTER = 2.0f;
constexpr float SHAKE_X = 0.03f;
constexpr float SHAKE_Y = 0.04f;

void SetLocalZ(const host::Handle<host::Transform>& trans, float z) {
    if (trans) trans->setLocalZ(z);
}

}  // namespace

// The base runs first because everything after it reads archiveData. The head colour is copied
// before InitCharacter, so it is already in place when InitBody and InitHead run there, and the
// illness is applied last, once the face exists.
void CharacterItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(data);
    RegisterPoses(object().world());
    if (archiveData) headColor = archiveData->color;
    InitCharacter();
    IsIll(archiveData && archiveData->intParam1 == 1);
}

// Works in a fixed order: the parts from their rig paths, the trigger zones on those parts, the
// animator over the limbs, and last the look from the record. Each part object is made whatever
// the rig holds, so later code tests the transform inside a part as well as the part itself.
void CharacterItem::InitCharacter() {
    host::Transform* rig = model.get();
    const auto at = [rig](const char* path) { return CharacterComponent::Find(rig, path); };
    body =
        std::make_unique<Body>(at("Body"), BODY_Z[0], BODY_Z[1], BODY_Z[2], BODY_Z[3], BODY_Z[4], BODY_Z[5]);
    head = std::make_unique<Head>(at("Body/Head"), HEAD_Z);
    face = std::make_unique<Face>(at("Body/Head/Face"));
    frontHair = std::make_unique<Hair>(at("Body/Head/FrontHair"), Hair::Dir::Front);
    backHair = std::make_unique<Hair>(at("Body/Head/BackHair"), Hair::Dir::Back);
    leftHand = std::make_unique<Hand>(at("Body/LeftHand"), Hand::Dir::Left);
    rightHand = std::make_unique<Hand>(at("Body/RightHand"), Hand::Dir::Right);
    leftLeg = std::make_unique<Leg>(at("Body/LeftLeg"), Leg::Dir::Left);
    rightLeg = std::make_unique<Leg>(at("Body/RightLeg"), Leg::Dir::Right);
    // Rest heights, read once while the rig still stands in its first pose, so CalculateHeight
    // does not vary with later movement. The hair hangs under the head, so its height adds up: a
    // head at 1.5 with hair at 0.4 inside it gives hairStartY 1.9.
    headStartY = head->transform ? head->transform->localPosition().y : 0.0f;
    hairStartY = headStartY + (frontHair->transform ? frontHair->transform->localPosition().y : 0.0f);

    const auto enter = ItemComponentTrigger::Bind(this, &CharacterItem::OnComponentEnterTrigger);
    const auto exit = ItemComponentTrigger::Bind(this, &CharacterItem::OnComponentExitTrigger);
    const auto attach = ItemComponentTrigger::Bind(this, &CharacterItem::OnComponentAttachItemTrigger);
    // The callbacks given decide what a zone can do. Hands and legs report enter and exit and take
    // items, head, face and body only take items, and the mouth only reports enter and exit. The
    // hand zones sit on the lower arm, not on the whole arm.
    InitComponentTrigger(leftHand->lowerArm.get(), Zone::LeftHand, enter, exit, attach);
    InitComponentTrigger(rightHand->lowerArm.get(), Zone::RightHand, enter, exit, attach);
    InitComponentTrigger(leftLeg->transform.get(), Zone::LeftLeg, enter, exit, attach);
    InitComponentTrigger(rightLeg->transform.get(), Zone::RightLeg, enter, exit, attach);
    InitComponentTrigger(head->transform.get(), Zone::Head, {}, {}, attach);
    InitComponentTrigger(face->transform.get(), Zone::Face, {}, {}, attach);
    InitComponentTrigger(face->mouth.get(), Zone::Mouth, enter, exit, {});
    InitComponentTrigger(body->transform.get(), Zone::Body, {}, {}, attach);

    // The animator is handed plain pointers while this class keeps ownership of the limbs. It is
    // declared after them in the class, so it is destroyed before them.
    animator =
        std::make_unique<CharacterAnimator>(leftHand.get(), rightHand.get(), leftLeg.get(), rightLeg.get());

    const ItemArchiveData* record = archiveData.get();
    // Without a record the character still has its parts, zones and animator, but it stays
    // undressed and its blink timer is not started here.
    if (!record) return;
    InitTops(record->topsId);
    InitTopsIcon(record->topsIconId);
    InitPants(record->pantsId);
    InitShoes(record->shoesId);
    InitBody(record->bodyId, record->bodyColor);
    InitHead(record->headId);
    SetHair(record->hairId);
    SetHairColor(record->hairColor);
    InitFace(record->browId, record->eyeId, record->noseId, record->mouthId, record->featureId);
    ResetBlinkTime();
}

// A part the rig lacks is skipped, so that zone simply does not exist. An empty callback is
// allowed and means the zone does not answer that event.
void CharacterItem::InitComponentTrigger(host::Transform* obj, ItemComponentTrigger::Type type,
                                         ItemComponentTrigger::EnterCollision onEnter,
                                         ItemComponentTrigger::ExitCollision onExit,
                                         ItemComponentTrigger::AttachItem onAttachItem) {
    if (!obj) return;
    obj->setLayer(LayerConst::ITEM_COMPONENT);
    ItemComponentTrigger* trigger = obj->addComponent<ItemComponentTrigger>();
    trigger->Init(this, type, std::move(onEnter), std::move(onExit), std::move(onAttachItem));
}

float CharacterItem::DeltaTime() const {
    return object().world().time().deltaTime;
}

void CharacterItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    LateUpdateAction();
}

// The time step is read once, so the face and all four limbs advance by the same amount in a
// frame. The method is virtual, so a derived character can add to the frame's work or replace it.
void CharacterItem::LateUpdateAction() {
    const float dt = DeltaTime();
    LateUpdateHairAnim();
    LateUpdateShakeAnim();
    LateUpdateBlink();
    LateUpdateCure();
    if (face) face->LatedUpdate(dt);
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->StepSwing(dt);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->StepSwing(dt);
    }
}

void CharacterItem::ResetState() {
    BaseItem::ResetState();
    ResetPosition();
}

// Puts the character back at its recorded place, but only if the record belongs to the map now
// loaded. With record mapId 3 it moves when map 3 is loaded and stays put when the loaded id is 5
// or 0.
void CharacterItem::ResetPosition() {
    ItemArchiveData* record = archiveData.get();
    const int loaded = ItemScene().GetMapId();
    if (!record || loaded == 0 || record->mapId != loaded) return;
    // A character that is placed on something or seated keeps its position, since the recorded
    // place would pull it off its holder.
    if (attachType == AttachType::Place || attachType == AttachType::PlacePoint ||
        attachType == AttachType::Sit)
        return;
    SetPosition(record->mapX, record->mapY);
    // The record's current position follows the move, so it agrees with where the character now
    // stands.
    record->x = record->mapX;
    record->y = record->mapY;
}

// Takes the largest of the minimum, the top of the visible hair and the top of each item on the
// head or face. With hairStartY 2.0, front hair 1.1 and back hair 0.8 the hair reaches 3.1, which
// beats 2.9. Hidden hair does not count, so a hat that hides it is measured by itself.
void CharacterItem::CalculateHeight() {
    float h = MIN_HEIGHT;
    if (frontHair && frontHair->IsVisibled()) {
        const float hair = std::max(frontHair->hairHeight, backHair ? backHair->hairHeight : 0.0f);
        h = std::max(MIN_HEIGHT, hairStartY + hair);
    }
    for (const host::Handle<BaseItem>& handle : childItems) {
        BaseItem* child = handle.get();
        if (!child || (child->attachType != AttachType::PutHead && child->attachType != AttachType::PutFace))
            continue;
        // The model's local y is taken as half the item's height, hence the doubling. With
        // headStartY 1.5, an item at 0.5 and a model at 0.6 the top is 1.5 + 0.5 + 1.2 = 3.2.
        const float modelY = child->model ? child->model->localPosition().y : 0.0f;
        h = std::max(h, headStartY + child->object().localPosition().y + 2.0f * modelY);
    }
    characterHeight = h;
}

// Switches the boxes of the same eight objects that InitCharacter made into zones, so a new zone
// there needs a line here too.
void CharacterItem::SetColliderEnabled(bool val) {
    BaseItem::SetColliderEnabled(val);
    const auto set = [val](const host::Handle<host::Transform>& trans) {
        CharacterComponent::SetBoxColliderEnabled(trans.get(), val);
    };
    if (body) set(body->transform);
    if (head) set(head->transform);
    if (face) {
        set(face->transform);
        set(face->mouth);
    }
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) set(hand->lowerArm);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) set(leg->transform);
    }
}

// Only the legs are switched here; the other zones get no more than what the base does.
void CharacterItem::SetComponentTriggerEnabled(bool val) {
    BaseItem::SetComponentTriggerEnabled(val);
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetTrigerEnabled(val);
    }
}

// Runs after the base so that on a ride the parent's depth has the last word.
void CharacterItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    BaseItem* parent = parentItem.get();
    if (parent && parent->ScriptType() == ItemScriptTypeConst::RIDE)
        object().setZ(parent->object().position().z);
}

// Sets both sides on every call, so the side not turned away returns to 0 and a call with toBack
// false restores everything. With toBack and isLeft true the left hand and leg go to 1e-4 and the
// right ones to 0.
void CharacterItem::SetHalfSideToBack(bool toBack, bool isLeft) {
    const float left = toBack && isLeft ? HALF_SIDE_BACK_Z : 0.0f;
    const float right = toBack && !isLeft ? HALF_SIDE_BACK_Z : 0.0f;
    if (leftHand) SetLocalZ(leftHand->transform, left);
    if (leftLeg) SetLocalZ(leftLeg->transform, left);
    if (rightHand) SetLocalZ(rightHand->transform, right);
    if (rightLeg) SetLocalZ(rightLeg->transform, right);
    if (backHair) SetLocalZ(backHair->transform, toBack ? BACK_HAIR_BACK_Z : BACK_HAIR_Z);
}

Color32 CharacterItem::GetBodyColor() {
    return body ? body->bodyColor : BaseItem::GetBodyColor();
}

void CharacterItem::PlayBlowHairAnim() {
    isPlayBlowHairAnim = true;
}

// Clearing the flag alone would leave the hair in its last random pose, so scale and rotation are
// put back as well. The rotation goes to 0, not to a saved angle.
void CharacterItem::StopBlowHairAnim() {
    isPlayBlowHairAnim = false;
    for (Hair* hair : {frontHair.get(), backHair.get()}) {
        if (!hair || !hair->transform) continue;
        hair->transform->setLocalScale(hair->originalScale);
        hair->transform->setLocalRotation(0.0f);
    }
}

void CharacterItem::PlayShakeAnim() {
    isPlayShakeAnim = true;
}

// The rest position is the model's current offset, not zero, so a character whose model has been
// shifted stays shifted after the shake.
void CharacterItem::StopShakeAnim() {
    isPlayShakeAnim = false;
    if (model) model->setLocalPosition({curModelOffsetX, curModelOffsetY, 0.0f});
}

// One scale and one angle are drawn per frame and given to both hairs, so front and back move as
// one. Without front hair the back hair does not flutter either.
void CharacterItem::LateUpdateHairAnim() {
    if (!frontHair || !isPlayBlowHairAnim) return;
    host::Random& random = object().world().random();
    tempHairScale = random.range(1.0f - HAIR_SCALE_JITTER, 1.0f + HAIR_SCALE_JITTER);
    tempHairAngle = random.range(-HAIR_ANGLE_JITTER, HAIR_ANGLE_JITTER);
    for (Hair* hair : {frontHair.get(), backHair.get()}) {
        if (!hair || !hair->transform) continue;
        // Scaled from the original each time, so the jitter cannot build up: draws of 1.02 and
        // then 1.02 again give 1.02, not 1.0404.
        hair->transform->setLocalScale(hair->originalScale * tempHairScale);
        hair->transform->setLocalRotation(tempHairAngle);
    }
}

void CharacterItem::LateUpdateShakeAnim() {
    if (!isPlayShakeAnim) return;
    host::Random& random = object().world().random();
    tempShakeX = random.range(-SHAKE_X, SHAKE_X);
    tempShakeY = random.range(-SHAKE_Y, SHAKE_Y);
    // Measured from the stored offset and not from the last shaken position, so the model never
    // drifts more than 0.03 sideways or 0.04 up or down.
    if (model) model->setLocalPosition({curModelOffsetX + tempShakeX, curModelOffsetY + tempShakeY, 0.0f});
}
