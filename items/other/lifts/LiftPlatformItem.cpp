/*
 * Drives a platform through a cycle of four states that share three poses. A tap starts a
 * one-second step through StartStep, and AfterFrameStep blends height and pole angle with the same
 * progress, so both arrive together. SetState puts a saved pose in place without a step.
 */
#include "items/other/lifts/LiftPlatformItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/other/lifts/LiftSwing.hpp"

namespace {
// A missing part counts as height 0, and SetLocalY skips it later.
float LocalY(const host::Transform* trans) {
    return trans ? trans->localPosition().y : 0.0f;
}

void SetLocalY(host::Transform* trans, float y) {
    if (trans) trans->setLocalY(y);
}
}  // namespace

void LiftPlatformItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        pole1 = modelTrans->findChild("Pole1");
        pole2 = modelTrans->findChild("Pole2");
        pole3 = modelTrans->findChild("Pole3");
        pole4 = modelTrans->findChild("Pole4");
        frontTrans = modelTrans->findChild("FrontMask");
        platformTrans = modelTrans->findChild("Platform");
    }
    // The built heights are the zero point for each later move, so they must be read before
    // ResetState shifts the parts. backMask is not looked up here, so it has to be set by the time
    // the base Init returns.
    originalBackY = LocalY(backMask.get());
    originalFrontY = LocalY(frontTrans.get());
    originalPlatformY = LocalY(platformTrans.get());
}

void LiftPlatformItem::ResetState() {
    BaseItem::ResetState();
    if (archiveData) SetState(archiveData->state);
}

void LiftPlatformItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    // Values outside 0 to 3 are ignored, which keeps the cast below within the enum.
    if (val < 0 || val > static_cast<int>(State::Point4)) return;
    state = static_cast<State>(val);
    switch (state) {
        case State::Point1:
            SetPlatformY(point1Y);
            SetPoleAngle(point1Angle);
            break;
        case State::Point3:
            SetPlatformY(point3Y);
            SetPoleAngle(point3Angle);
            break;
        case State::Point2:
        // Same pose as Point2, but kept as its own state so that the next tap after loading goes
        // up instead of down.
        case State::Point4:
            SetPlatformY(point2Y);
            SetPoleAngle(point2Angle);
            break;
    }
}

void LiftPlatformItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Starting a new step midway would make the platform jump, since each step begins from a fixed
    // pose and not from the current one.
    if (isPlayAnim) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Down a step, the lowest back up through the middle, the middle back to the top.
    switch (state) {
        case State::Point1:
            StartStep(State::Point2, point1Angle, point2Angle, point1Y, point2Y);
            break;
        case State::Point2:
            StartStep(State::Point3, point2Angle, point3Angle, point2Y, point3Y);
            break;
        case State::Point3:
            StartStep(State::Point4, point3Angle, point2Angle, point3Y, point2Y);
            break;
        case State::Point4:
            StartStep(State::Point1, point2Angle, point1Angle, point2Y, point1Y);
            break;
    }
}

// The state changes here and not on arrival, so a save made during the step restores the finished
// pose.
void LiftPlatformItem::StartStep(State to, float fromAngle, float toAngle, float fromY, float toY) {
    state = to;
    curAngleVal = fromAngle;
    targetAngleVal = toAngle;
    curY = fromY;
    targetY = toY;
    isPlayAnim = true;
    animTimer = 0.0f;
}

void LiftPlatformItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    // On the last frame the flag is cleared but progress is 1, so the calls below still set the
    // exact end pose. Halfway from Point1 to Point2 the height is -0.075 and the angle 68.
    const float t = AdvanceLiftStep(isPlayAnim, animTimer, object().world().time().deltaTime);
    SetPlatformY(LiftBlend(curY, targetY, t));
    SetPoleAngle(LiftBlend(curAngleVal, targetAngleVal, t));
}

// The value is an offset from the built heights, not from the current ones, so repeated calls do
// not add up. Cover, back and platform get the same shift and stay together.
void LiftPlatformItem::SetPlatformY(float val) {
    SetLocalY(backMask.get(), originalBackY + val);
    SetLocalY(frontTrans.get(), originalFrontY + val);
    SetLocalY(platformTrans.get(), originalPlatformY + val);
}

void LiftPlatformItem::SetPoleAngle(float angle) {
    // Neighbouring poles lean opposite ways: at 64, poles 1 and 3 turn to -64, poles 2 and 4 to
    // 64.
    const float sign[] = {-1.0f, 1.0f, -1.0f, 1.0f};
    host::Transform* poles[] = {pole1.get(), pole2.get(), pole3.get(), pole4.get()};
    for (int i = 0; i < 4; ++i) {
        if (poles[i]) poles[i]->setLocalRotation(sign[i] * angle);
    }
}

void LiftPlatformItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
