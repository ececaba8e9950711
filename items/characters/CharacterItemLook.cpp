// The character's look: skin, head and its tint, hair, the face and its animations, eating, illness and cure.
#include "core/audio/AudioManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/ItemTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

// After each blink a new wait between these two bounds is drawn, 7 to 12 seconds, so blinks come
// at uneven intervals.
constexpr float MIN_BLINK_TIME = 7.0f;
constexpr float MAX_BLINK_TIME = 12.0f;
// The cure's sparkle above the character (a baby's is lower), for its life time.
constexpr host::Vec3 CURE_EFFECT_OFFSET{0.0f, 2.0f, -0.001f};
constexpr host::Vec3 BABY_CURE_EFFECT_OFFSET{0.0f, 0.5f, -0.001f};
constexpr float CURE_EFFECT_TIME = 3.0f;

// Alpha is left out, so both {0,0,0,0}, which the cure sets, and {0,0,0,255} count as black,
// meaning no head tint of its own.
bool IsBlack(Color32 c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

const BodyData* Row(const char* part, int id) {
    return CharacterSheet::Row(part, id);
}

}  // namespace

// Every part takes its row under the same id. The left hand stands for the limbs as a whole:
// without it the right hand and the legs are not touched either. The head is not recoloured here,
// so InitHead or InitHeadColor has to run after the body has its colour.
void CharacterItem::InitBody(int id, Color32 color) {
    if (body) body->SetBody(Row(BodyData::PARM_BODY, id), color);
    if (!leftHand) return;
    leftHand->SetBody(Row(BodyData::PARM_BODY_LEFT_UPPER_ARM, id),
                      Row(BodyData::PARM_BODY_LEFT_LOWER_ARM, id), color);
    if (rightHand) {
        rightHand->SetBody(Row(BodyData::PARM_BODY_RIGHT_UPPER_ARM, id),
                           Row(BodyData::PARM_BODY_RIGHT_LOWER_ARM, id), color);
    }
    if (leftLeg) {
        leftLeg->SetBody(Row(BodyData::PARM_BODY_LEFT_UPPER_LEG, id),
                         Row(BodyData::PARM_BODY_LEFT_LOWER_LEG, id), color);
    }
    if (rightLeg) {
        rightLeg->SetBody(Row(BodyData::PARM_BODY_RIGHT_UPPER_LEG, id),
                          Row(BodyData::PARM_BODY_RIGHT_LOWER_LEG, id), color);
    }
}

void CharacterItem::SetBodyColor(Color32 color) {
    if (body) body->SetColor(color);
    // Comes after the body's colour is set, because an untinted head copies body->bodyColor.
    InitHeadColor();
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->SetColor(color);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetColor(color);
    }
}

void CharacterItem::InitHead(int id) {
    if (head) head->SetHead(Row(BodyData::PARM_HEAD, id));
    InitHeadColor();
}

void CharacterItem::InitHeadColor() {
    if (!head) return;
    // A head colour other than black wins. Black falls back to the body's colour, and is used as
    // it stands only when there is no body. So {0,0,0,0} on a character with a body shows the skin
    // colour, while {90,160,80,255} stays as the tint.
    head->SetColor(!IsBlack(headColor) || !body ? headColor : body->bodyColor);
}

// Setting black removes the tint, since InitHeadColor then goes back to the body's colour.
void CharacterItem::ChangeHeadColor(Color32 color) {
    if (color == headColor) return;
    headColor = color;
    InitHeadColor();
}

bool CharacterItem::HeadTinted() const {
    return headColor.b != 0 && (headColor.r != 0 || headColor.g != 0);
}

// The front hair decides whether there is hair at all: without it the back hair is left alone and
// the height is not worked out again. The height comes last, once both parts have their new rows.
void CharacterItem::SetHair(int id) {
    if (!frontHair) return;
    frontHair->SetHair(Row(BodyData::PARM_FRONT_HAIR, id));
    if (backHair) backHair->SetHair(Row(BodyData::PARM_BACK_HAIR, id));
    CalculateHeight();
}

void CharacterItem::SetHairColor(Color32 color) {
    if (!frontHair) return;
    frontHair->SetColor(color);
    if (backHair) backHair->SetColor(color);
}

void CharacterItem::InitHair(int id, Color32 color) {
    SetHair(id);
    SetHairColor(color);
}

int CharacterItem::GetHairId() const {
    return frontHair ? frontHair->hairId : 0;
}

Color32 CharacterItem::GetHairColor() const {
    return frontHair ? frontHair->color : Color32{0, 0, 0, 255};
}

void CharacterItem::InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId) {
    if (!face) return;
    face->SetBrow(browId);
    face->SetEye(eyeId);
    face->SetNose(noseId);
    face->SetMouth(mouthId);
    face->SetFeature(featureId);
}

// The face is told only when the value changes, so eating poison twice does not start the ill look
// again.
void CharacterItem::IsIll(bool val) {
    if (val == isIll) return;
    isIll = val;
    if (face) face->IsIll(val);
}

void CharacterItem::SetMouthState(Face::MouthState state) {
    if (face) face->ChangeMouthState(state);
}

void CharacterItem::ChangeMouth(int id) {
    if (face) face->SetMouth(id);
}

int CharacterItem::GetBrowId() const {
    return face ? face->browId : 0;
}
int CharacterItem::GetEyeId() const {
    return face ? face->eyeId : 0;
}
int CharacterItem::GetNoseId() const {
    return face ? face->noseId : 0;
}
int CharacterItem::GetMouthId() const {
    return face ? face->mouthId : 0;
}
int CharacterItem::GetFeatureId() const {
    return face ? face->featureId : 0;
}

void CharacterItem::ChangeFaceAnimation(Face::State anim) {
    if (face) face->ChangeAnimation(anim);
}

void CharacterItem::ResetBlinkTime() {
    blinkTime = object().world().random().range(MIN_BLINK_TIME, MAX_BLINK_TIME);
}

// Counts down once a frame and draws the next wait as soon as this one runs out. The overrun is
// dropped, not taken off the next wait.
void CharacterItem::LateUpdateBlink() {
    blinkTime -= DeltaTime();
    if (blinkTime > 0.0f) return;
    ResetBlinkTime();
    ChangeFaceAnimation(Face::State::Blink);
}

bool CharacterItem::CanEatThings() {
    return !isLock && !FaceSleeps();
}

void CharacterItem::EatThings(BaseItem* eatItem) {
    if (!eatItem) return;
    const ItemData* row = eatItem->itemData();
    // Poison is tested before the pill type, so a poisonous pill makes the character ill. It also
    // cancels a cure still counting down, which would otherwise end the new illness early.
    if (row && row->isPoison) {
        waitCure = 0.0f;
        IsIll(true);
    } else if (row && row->type == ItemTypeConst::PILL && (isIll || HeadTinted())) {
        // The pill only starts the countdown, and only if there is something to cure;
        // LateUpdateCure does the rest.
        waitCure = CURE_TIME;
    }
    ChangeFaceAnimation(Face::State::Eat);
    AudioManager::Instance().PlaySound(AudioConst::EAT, 0);
    if (BaseItem* parent = parentItem.get()) parent->OnChildDoThing(this, ChildDoThingType::Eat, eatItem);
}

void CharacterItem::Cure() {
    if (isIll || HeadTinted()) waitCure = CURE_TIME;
}

// Zero means no cure is pending. With 0.01 left and a frame of 0.016 the wait drops to -0.006, the
// cure runs, and the reset to zero makes the next frame return at once, so it runs once per
// countdown.
void CharacterItem::LateUpdateCure() {
    if (waitCure <= 0.0f) return;
    waitCure -= DeltaTime();
    if (waitCure > 0.0f) return;
    waitCure = 0.0f;
    IsIll(false);
    ChangeFaceAnimation(Face::State::Happy);
    ChangeHeadColor(Color32{0, 0, 0, 0});
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    const bool baby = ScriptType() == ItemScriptTypeConst::BABY;
    // The position is read once, at the moment of the cure.
    const host::Vec3 at = object().position() + (baby ? BABY_CURE_EFFECT_OFFSET : CURE_EFFECT_OFFSET);
    ItemPop::ShowEffect(EffectConst::BLINK_1, at, CURE_EFFECT_TIME);
}
