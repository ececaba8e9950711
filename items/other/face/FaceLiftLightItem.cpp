/*
 * Tilts the child "Joint" between fixed angles. A tap moves state on at once and records the start
 * and end angles, then AfterFrameStep turns the joint until the roll ends. Init puts a saved state
 * back without a roll.
 */
#include "items/other/face/FaceLiftLightItem.hpp"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

constexpr float JOINT_Z = 0.00001f;
constexpr float ROLL_TIME = 1.0f;
constexpr int STATE_COUNT = 4;

}  // namespace

void FaceLiftLightItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    joint = model ? model->findChild("Joint") : nullptr;
    VelTransform::SetLocalZ(joint, JOINT_Z);
    if (archiveData) SetState(archiveData->state);
}

void FaceLiftLightItem::AfterFrameStep() {
    if (anim != Anim::Roll) return;
    animTimer += object().world().time().deltaTime;
    // The timer serves directly as the lerp fraction because ROLL_TIME is 1. Capping it makes the
    // last step land exactly on the target angle.
    VelTransform::SetLocalRotationZ(joint,
                                    std::lerp(curAngleVal, targetAngleVal, std::min(animTimer, ROLL_TIME)));
    if (animTimer >= ROLL_TIME) anim = Anim::Static;
}

void FaceLiftLightItem::QuicklyTouch(TouchEventData& touchEventData) {
    // Taps during a roll are dropped whole, so a roll starts from a resting angle.
    if (anim != Anim::Static) return;
    BaseItem::QuicklyTouch(touchEventData);
    curAngleVal = AngleOf(state);
    // The remainder closes the circle: Point4 is 3, (3 + 1) % 4 is 0, so the joint rolls from 20
    // back to 0. A save made during the roll already holds the new state.
    state = static_cast<State>((static_cast<int>(state) + 1) % STATE_COUNT);
    targetAngleVal = AngleOf(state);
    anim = Anim::Roll;
    animTimer = 0.0f;
    AudioManager::Instance().PlaySound(AudioConst::FACE_LIFT_LIGHT, 0);
}

void FaceLiftLightItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void FaceLiftLightItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    // A saved number outside the four angles keeps the lamp as it is built.
    if (val < 0 || val >= STATE_COUNT) return;
    state = static_cast<State>(val);
    VelTransform::SetLocalRotationZ(joint, AngleOf(state));
}

float FaceLiftLightItem::AngleOf(State s) const {
    switch (s) {
        case State::Point1:
            return angle1;
        case State::Point3:
            return angle3;
        // Two states share 20 degrees, so the angle alone could not tell whether 40 or 0 comes
        // next; that is why the state is saved.
        case State::Point2:
        case State::Point4:
            return angle2;
    }
    return angle1;
}
