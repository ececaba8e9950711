/*
 * Moves a lift between three heights, with its springs and first platform following. A tap picks
 * the next move and AfterFrameStep carries it out at constant speed. The state changes only on
 * arrival, so a save made during a move keeps the height the lift left.
 */
#include "items/other/lifts/LiftItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"

namespace {
// Units per second.
constexpr float kSpeed = 1.0f;

void SetLocalZ(host::Transform* trans, float z) {
    if (trans) trans->setLocalZ(z);
}
}  // namespace

void LiftItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    if (modelTrans) {
        lift = modelTrans->findChild("Lift");
        spring1 = modelTrans->findChild("Spring1");
        spring2 = modelTrans->findChild("Spring2");
    }
    // Tiny, different depths keep the lift and its springs in a fixed order without visibly moving
    // them.
    SetLocalZ(lift.get(), 0.00001f);
    SetLocalZ(spring1.get(), 0.00002f);
    SetLocalZ(spring2.get(), 0.00002f);
    const int saved = archiveData ? archiveData->state : 0;
    // A saved raised height is set at once, with no move; 0 or an unknown number leaves the model
    // as built.
    if (saved == static_cast<int>(State::Height1)) {
        state = State::Height1;
        SetLiftY(HEIGHT_1);
        SetSpringScaleY(SCALE_1);
    } else if (saved == static_cast<int>(State::Height2)) {
        state = State::Height2;
        SetLiftY(HEIGHT_2);
        SetSpringScaleY(SCALE_2);
    }
}

void LiftItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // The start values below assume the lift rests exactly at its state's height, which does not
    // hold during a move.
    if (anim != Anim::Static) return;
    switch (state) {
        case State::Height0:
            anim = Anim::MoveToHeight1;
            curY = HEIGHT_0;
            curScale = SCALE_0;
            break;
        case State::Height1:
            anim = Anim::MoveToHeight2;
            curY = HEIGHT_1;
            curScale = SCALE_1;
            break;
        case State::Height2:
            anim = Anim::MoveToHeight0;
            curY = HEIGHT_2;
            curScale = SCALE_2;
            break;
    }
    AudioManager::Instance().PlaySound(AudioConst::CAR_LIFT, 0);
}

// At one unit per second a step up takes 0.3 s and the way down from the top 0.6 s. The height is
// pinned to the target on arrival, so a long frame cannot carry it past.
void LiftItem::AfterFrameStep() {
    if (anim == Anim::Static) return;
    const float step = kSpeed * object().world().time().deltaTime;
    if (anim == Anim::MoveToHeight0) {
        curY -= step;
        if (curY <= HEIGHT_0) {
            curY = HEIGHT_0;
            anim = Anim::Static;
            state = State::Height0;
        }
    } else {
        const bool toFirst = anim == Anim::MoveToHeight1;
        const float target = toFirst ? HEIGHT_1 : HEIGHT_2;
        curY += step;
        if (curY >= target) {
            curY = target;
            anim = Anim::Static;
            state = toFirst ? State::Height1 : State::Height2;
        }
    }
    SetLiftY(curY);
    // Gives the SCALE constants at the stops: 0.3 becomes 1.1 and 0.6 becomes 1.2. Changing a
    // height means changing its scale to match, or the springs jump on loading.
    curScale = curY / 3.0f + 1.0f;
    SetSpringScaleY(curScale);
}

void LiftItem::SetLiftY(float y) {
    if (host::Transform* trans = lift.get()) trans->setLocalY(y);
    // Only the first platform follows; an empty list is fine.
    if (!platforms.empty()) {
        if (host::Transform* platform = platforms.front().get()) platform->setLocalY(y);
    }
}

void LiftItem::SetSpringScaleY(float val) {
    for (host::Transform* spring : {spring1.get(), spring2.get()}) {
        if (!spring) continue;
        const host::Vec3 scale = spring->localScale();
        spring->setLocalScale({scale.x, val, scale.z});
    }
}

void LiftItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Written only when raised, as Init treats 0 as the lowest height.
    if (state != State::Height0) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
