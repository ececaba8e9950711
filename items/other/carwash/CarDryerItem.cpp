/*
 * Runs a dryer through the tap cycle Down, UpStatic, UpLaunch and back, playing the stages of each
 * transition one after another. QuicklyTouch picks the next state and sets the starting values of
 * the parts that will move; AfterFrameStep then calls one Step method per frame, and NextStage
 * moves on when that part arrives. SetState poses the machine directly for loading, after Init has
 * found the parts. The wind effect is spawned at the first dryer's head, but takes its depth from
 * the brush machine when there is one.
 */
#include "items/other/carwash/CarDryerItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"
#include "items/framework/HungEffect.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/carwash/MachineState.hpp"

namespace {

constexpr float COVER_Z = 0.00001f;
constexpr float DRYER_Z_STEP = 0.00002f;
constexpr float HEAD_Z = 0.00001f;
constexpr float EFFECT_POINT_Z = -0.00025f;
// Just behind the brush machine, or just in front of the head without one.
constexpr float WIND_BEHIND_BRUSH_Z = 0.0004f;
constexpr float WIND_LOCAL_Z = -0.0004f;
// Units per second of the cover and the group, degrees per second of the heads.
constexpr float MOVE_SPEED = 1.0f;
constexpr float TILT_SPEED = 100.0f;

}  // namespace

void CarDryerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    cover = modelTrans ? modelTrans->findChild("Cover") : nullptr;
    if (host::Transform* trans = cover.get()) trans->setLocalZ(COVER_Z);
    dryersTrans = modelTrans ? modelTrans->findChild("Dryers") : nullptr;
    if (host::Transform* group = dryersTrans.get()) {
        for (std::size_t k = 0; k < group->childCount(); ++k) {
            host::Transform* dryer = group->child(k);
            // The step is twice HEAD_Z, so dryers and heads do not share a depth: the first dryer
            // is at 0.00002 with its head at 0.00003, the second at 0.00004 with its head at
            // 0.00005.
            dryer->setLocalZ(static_cast<float>(k + 1) * DRYER_Z_STEP);
            if (dryer->childCount() > 0) dryer->child(0)->setLocalZ(HEAD_Z);
            dryers.emplace_back(dryer);
        }
    }
    SetState(MachineState::Saved(*this, static_cast<int>(State::UpLaunch)));
}

// Leaves curY, curCoverX and dryerAngle alone, because QuicklyTouch gives each its starting value
// before a transition uses it.
void CarDryerItem::SetState(int val) {
    state = static_cast<State>(val);
    switch (state) {
        case State::UpLaunch:
            SetCoverX(COVER_OPEN_X);
            SetGroupY(UP_Y);
            SetDryersRotation(LAUNCH_ANGLE);
            PlayWindEffect();
            break;
        case State::UpStatic:
            SetCoverX(COVER_OPEN_X);
            SetGroupY(UP_Y);
            SetDryersRotation(NORMAL_ANGLE);
            break;
        case State::Down:
            SetCoverX(COVER_CLOSE_X);
            SetGroupY(DOWN_Y);
            SetDryersRotation(NORMAL_ANGLE);
            break;
    }
}

void CarDryerItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (animState != Anim::Static) return;
    AudioManager& audio = AudioManager::Instance();
    switch (state) {
        case State::Down:
            state = State::UpStatic;
            animState = Anim::Up;
            animStage = 0;
            curY = DOWN_Y;
            curCoverX = COVER_CLOSE_X;
            audio.PlayAudio(AudioConst::DRYER_OPEN, false, GetAudioPlayer(true));
            break;
        case State::UpStatic:
            state = State::UpLaunch;
            animState = Anim::Launch;
            dryerAngle = NORMAL_ANGLE;
            // The wind starts with the tap, while the heads still need 0.2 seconds to tilt 20
            // degrees at 100 per second.
            PlayWindEffect();
            audio.PlayAudio(AudioConst::CAR_DRYER, true, GetAudioPlayer(true));
            break;
        case State::UpLaunch:
            state = State::Down;
            animState = Anim::Down;
            animStage = 0;
            curCoverX = COVER_OPEN_X;
            curY = UP_Y;
            dryerAngle = LAUNCH_ANGLE;
            StopWindEffect();
            audio.PlayAudio(AudioConst::DRYER_CLOSE, false, GetAudioPlayer(true));
            break;
    }
}

void CarDryerItem::AfterFrameStep() {
    const float dt = object().world().time().deltaTime;
    switch (animState) {
        case Anim::Static:
            break;
        case Anim::Up:
            // The cover finishes before the group starts: it slides 1.02 units in about 1.02
            // seconds, and only then does the group rise 0.7 units in 0.7 seconds.
            if (animStage == 0 ? StepCover(COVER_OPEN_X, dt) : StepGroup(UP_Y, dt)) NextStage(1);
            break;
        case Anim::Launch:
            // A launch has a single stage. Passing 0 ends it whatever animStage holds, which is 1
            // when an opening came just before and 0 when the machine was loaded as UpStatic.
            if (StepHeads(LAUNCH_ANGLE, dt)) NextStage(0);
            break;
        case Anim::Down: {
            const bool arrived = animStage == 0   ? StepHeads(NORMAL_ANGLE, dt)
                                 : animStage == 1 ? StepGroup(DOWN_Y, dt)
                                                  : StepCover(COVER_CLOSE_X, dt);
            if (arrived) NextStage(2);
            break;
        }
    }
}

void CarDryerItem::NextStage(int lastStage) {
    if (animStage < lastStage) {
        ++animStage;
    } else {
        animState = Anim::Static;
    }
}

bool CarDryerItem::StepCover(float target, float dt) {
    curCoverX = MathUtil::MoveTowards(curCoverX, target, MOVE_SPEED * dt);
    SetCoverX(curCoverX);
    // The exact comparison relies on MoveTowards returning the target itself on arrival; a value
    // that merely came close would keep the stage running. StepGroup and StepHeads rely on the
    // same.
    return curCoverX == target;
}

bool CarDryerItem::StepGroup(float target, float dt) {
    curY = MathUtil::MoveTowards(curY, target, MOVE_SPEED * dt);
    SetGroupY(curY);
    return curY == target;
}

bool CarDryerItem::StepHeads(float target, float dt) {
    dryerAngle = MathUtil::MoveTowards(dryerAngle, target, TILT_SPEED * dt);
    SetDryersRotation(dryerAngle);
    return dryerAngle == target;
}

void CarDryerItem::SetCoverX(float x) {
    if (host::Transform* trans = cover.get()) trans->setLocalX(x);
}

void CarDryerItem::SetGroupY(float y) {
    if (host::Transform* trans = dryersTrans.get()) trans->setLocalY(y);
}

void CarDryerItem::SetDryersRotation(float angle) {
    for (const auto& dryer : dryers) {
        host::Transform* trans = dryer.get();
        if (trans && trans->childCount() > 0) trans->child(0)->setRotation(angle);
    }
}

void CarDryerItem::PlayWindEffect() {
    const ItemData* row = itemData();
    if (!row || row->dragEfc.empty()) return;
    if (!windEfc) {
        host::Transform* first = dryers.empty() ? nullptr : dryers.front().get();
        efcTrans = first && first->childCount() > 0 ? first->child(0)->findChild("Efc") : nullptr;
        windEfc = HungEffect::Spawn(efcTrans.get(), row->dragEfc, EFFECT_POINT_Z);
        PlaceWindEffect();
    }
    SetEffectLoop(windEfc.get(), true);
}

void CarDryerItem::StopWindEffect() {
    SetEffectLoop(windEfc.get(), false);
}

void CarDryerItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    // The wind's world z is derived from the brush machine and not from this item, so it is set
    // again whenever this item's depth is updated.
    if (windEfc) PlaceWindEffect();
}

void CarDryerItem::PlaceWindEffect() {
    host::Transform* wind = windEfc.get();
    if (!wind) return;
    // Looked up again at each call while no brush machine is held, so one that appears later can
    // still be picked up.
    if (!carBrsuh) carBrsuh = ItemScene().GetItemByScriptType(ItemScriptTypeConst::CAR_BRUSH);
    const BaseItem* brush = carBrsuh.get();
    const host::Transform* point = efcTrans.get();
    if (brush && point) {
        const host::Vec3 at = point->position();
        // With the brush machine at z 1 the wind lands at z 1.0004, a larger z being further back;
        // x and y stay on the head's effect point.
        wind->setPosition({at.x, at.y, brush->GetPosition().z + WIND_BEHIND_BRUSH_Z});
    } else {
        wind->setLocalPosition({0.0f, 0.0f, WIND_LOCAL_Z});
    }
}

void CarDryerItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    MachineState::Pack(obj, static_cast<int>(state));
}
