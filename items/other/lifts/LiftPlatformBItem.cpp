/*
 * Swings an arm and then places the platform and cover at the arm's new tip. Init measures how far
 * both sit from the tip, and SetPoleAngle reapplies those offsets for a restored state as well as
 * for each frame of a swing. The state names the destination from the moment of the tap.
 */
#include "items/other/lifts/LiftPlatformBItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/other/lifts/LiftSwing.hpp"

namespace {
// World-space distance in x and y; with either part missing it is zero.
host::Vec2 Offset(const host::Transform* trans, const host::Transform* from) {
    if (!trans || !from) return {};
    const host::Vec3 a = trans->position();
    const host::Vec3 b = from->position();
    return {a.x - b.x, a.y - b.y};
}

// To the tip plus the offset, keeping its own z.
void HangFrom(host::Transform* trans, host::Vec3 tip, host::Vec2 dif) {
    if (!trans) return;
    trans->setPosition({tip.x + dif.x, tip.y + dif.y, trans->position().z});
}
}  // namespace

void LiftPlatformBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        pole = modelTrans->findChild("Pole");
        frontSprite = modelTrans->findChild("FrontMask");
        platformTrans = modelTrans->findChild("Platform");
    }
    if (host::Transform* poleTrans = pole.get()) {
        host::Transform* sprite = poleTrans->findChild("Sprite");
        polePoint = sprite ? sprite->findChild("Point") : nullptr;
    }
    // Measured before this class turns the arm; taken later, the offsets would belong to another
    // pose. The tip has to be found first.
    frontDif = Offset(frontSprite.get(), polePoint.get());
    platformDif = Offset(platformTrans.get(), polePoint.get());
}

void LiftPlatformBItem::ResetState() {
    BaseItem::ResetState();
    if (archiveData) SetState(archiveData->state);
}

void LiftPlatformBItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    // Any value but 0 means Point2. A saved 0 already matches the default and returns above,
    // leaving the arm as built.
    state = val != 0 ? State::Point2 : State::Point1;
    SetPoleAngle(val != 0 ? point2Angle : point1Angle);
}

void LiftPlatformBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    const bool down = state == State::Point1;
    // Switched before the swing starts, so a save made halfway restores the arm at its
    // destination.
    state = down ? State::Point2 : State::Point1;
    curAngleVal = down ? point1Angle : point2Angle;
    targetAngleVal = down ? point2Angle : point1Angle;
    isPlayAnim = true;
    animTimer = 0.0f;
}

void LiftPlatformBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // The last call clears isPlayAnim but still returns 1, so the final angle is applied below
    // before the swing ends. Halfway from -60 to -70 the arm is at -65.
    const float t = AdvanceLiftStep(isPlayAnim, animTimer, object().world().time().deltaTime);
    SetPoleAngle(LiftBlend(curAngleVal, targetAngleVal, t));
}

// The arm must turn before the tip is read, otherwise platform and cover would trail one update
// behind. They are only moved, not rotated, which keeps them level.
void LiftPlatformBItem::SetPoleAngle(float val) {
    if (host::Transform* poleTrans = pole.get()) poleTrans->setLocalRotation(val);
    const host::Transform* tip = polePoint.get();
    if (!tip) return;
    const host::Vec3 at = tip->position();
    HangFrom(frontSprite.get(), at, frontDif);
    HangFrom(platformTrans.get(), at, platformDif);
}

void LiftPlatformBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
