/*
 * Runs the folding arm and its screen. Init restores the saved pose, a tap flips state and starts
 * a one-second swing, and AfterFrameStep moves the angles until the swing ends. SetArmAngles
 * carries the screen along with the arm's end. Whether the screen runs depends on two inputs, the
 * bed's IsShowNum report and state, which CheckNumShow weighs on each report and each accepted
 * tap.
 */
#include "items/medical/beds/BodyDataItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
// The screen hangs this far from the arm's end, in world units.
constexpr host::Vec2 SCREEN_OFFSET{0.27f, -0.42f};
// The arm's joint angles and the touch area for each state, by state number.
struct ArmPose {
    float angle1;
    float angle2;
    host::Vec2 collOffset;
};
// Indexed by State, so the rows must stay in enum order: Shrink first, then Extend.
constexpr ArmPose POSES[] = {
    {BodyDataItem::SHRINK_1, BodyDataItem::SHRINK_2, {1.45f, -0.52f}},
    {BodyDataItem::EXTEND_1, BodyDataItem::EXTEND_2, {0.9f, -0.48f}},
};
const ArmPose& PoseOf(BodyDataItem::State state) {
    return POSES[static_cast<int>(state)];
}
constexpr float ARM_TIME = 1.0f;
// The arm's parts and the screen, front to back.
constexpr float POLE2_Z = -0.00001f;
constexpr float SCREEN_Z = -0.00003f;
constexpr float SCREEN_SPRITE_Z = 0.00001f;

host::Transform* ChildOf(const host::Handle<host::Transform>& parent, const char* path) {
    host::Transform* trans = parent.get();
    return trans ? trans->find(path) : nullptr;
}
}  // namespace

void BodyDataItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    pole1 = modelTrans ? modelTrans->findChild("Pole1") : nullptr;
    pole2 = ChildOf(pole1, "Sprite/Pole2");
    VelTransform::SetLocalZ(pole2, POLE2_Z);
    point = ChildOf(pole2, "Sprite/Point");
    displayer = modelTrans ? modelTrans->findChild("Displayer") : nullptr;
    VelTransform::SetLocalZ(displayer, SCREEN_Z);
    VelTransform::SetLocalZ(ChildOf(displayer, "Sprite"), SCREEN_SPRITE_Z);
    screen.Find(displayer.get(), modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr);
    // Anything but a saved 1 becomes Shrink, so state can index POSES without a range check.
    SetState(archiveData && archiveData->state == static_cast<int>(State::Extend) ? State::Extend
                                                                                  : State::Shrink);
}

void BodyDataItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    if (isShowNum && state == State::Shrink) screen.Advance(dt, object().world().random());
    if (anim == Anim::Static) return;
    animTimer += dt;
    // The cap makes the last frame land exactly on the target. Folding out, t = 0.5 gives -52.5
    // and 72.5 degrees.
    const float t = std::min(animTimer / ARM_TIME, 1.0f);
    SetArmAngles(curAnimVal1 + (targetAnimVal1 - curAnimVal1) * t,
                 curAnimVal2 + (targetAnimVal2 - curAnimVal2) * t);
    if (t >= 1.0f) anim = Anim::Static;
}

void BodyDataItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps during a swing are ignored, so each swing starts from one of the two full poses.
    if (anim != Anim::Static) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    const ArmPose& from = PoseOf(state);
    const bool extending = state == State::Shrink;
    // state names the destination from the start of the swing, so a save made halfway restores the
    // finished pose. For an occupied bed the screen goes blank as soon as the arm starts out and
    // comes back as soon as it starts in.
    state = extending ? State::Extend : State::Shrink;
    anim = extending ? Anim::Extend : Anim::Shrink;
    const ArmPose& to = PoseOf(state);
    curAnimVal1 = from.angle1;
    targetAnimVal1 = to.angle1;
    curAnimVal2 = from.angle2;
    targetAnimVal2 = to.angle2;
    // The touch area follows the arm's new shape at once.
    SetColliderOffset();
    CheckNumShow();
    animTimer = 0.0f;
}

void BodyDataItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}

void BodyDataItem::IsShowNum(bool val) {
    isShowNum = val;
    CheckNumShow();
}

void BodyDataItem::SetState(State val) {
    state = val;
    SetArmAngles(PoseOf(state).angle1, PoseOf(state).angle2);
    SetColliderOffset();
}

void BodyDataItem::CheckNumShow() {
    if (!isShowNum || state == State::Extend) {
        screen.Stop();
        RemoveAudioPlayer();
    } else {
        screen.Start(object().world().random());
        PlayAudio(AudioConst::ECG, true);
    }
}

void BodyDataItem::SetColliderOffset() {
    if (host::BoxCollider* own = coll.get()) own->setOffset(PoseOf(state).collOffset);
}

void BodyDataItem::SetArmAngles(float angle1, float angle2) {
    VelTransform::SetLocalRotationZ(pole1, angle1);
    VelTransform::SetLocalRotationZ(pole2, angle2);
    // Read after both rotations, since the arm's end moves with each. The screen is a child of the
    // model, not of the poles, so it follows the end without turning with the arm.
    const host::Transform* end = point.get();
    if (!end) return;
    const host::Vec3 at = end->position();
    newPosition = {at.x + SCREEN_OFFSET.x, at.y + SCREEN_OFFSET.y};
    VelTransform::SetXY(displayer, newPosition);
}
