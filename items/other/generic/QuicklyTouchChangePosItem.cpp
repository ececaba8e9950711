/*
 * Moves the model between two world points that ResetState measures, either at once through
 * SetState or gradually after a tap. QuicklyTouch records both ends of the slide and flips the
 * state; AfterFrameStep then moves the model until the timer reaches 1. Since the state flips at
 * the start, a save made during the slide already holds the destination.
 */
#include "items/other/generic/QuicklyTouchChangePosItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"

namespace {
host::Vec2 WorldXY(const host::Transform* trans) {
    const host::Vec3 at = trans->position();
    return {at.x, at.y};
}
}  // namespace

void QuicklyTouchChangePosItem::ResetState() {
    BaseItem::ResetState();
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    originalPoint = WorldXY(modelTrans);
    // The marker is a child and travels with the model, so both points are measured before
    // SetState may move it.
    const host::Transform* end = modelTrans->find("EndPoint");
    endPoint = end ? WorldXY(end) : originalPoint;
    SetState(archiveData ? archiveData->state : 0);
}

void QuicklyTouchChangePosItem::SetState(int val) {
    const State target = val == static_cast<int>(State::EndPoint) ? State::EndPoint : State::OriginalPoint;
    if (target == state) return;
    state = target;
    PutModelAt(state == State::EndPoint ? endPoint : originalPoint);
}

void QuicklyTouchChangePosItem::PutModelAt(host::Vec2 at) {
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    const host::Vec3 now = modelTrans->position();
    modelTrans->setPosition({at.x, at.y, now.z});
}

void QuicklyTouchChangePosItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Taps during a slide are ignored, so startPos and endPos stay fixed until it ends.
    if (isPlayAnim) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    const bool atEnd = state == State::EndPoint;
    startPos = atEnd ? endPoint : originalPoint;
    endPos = atEnd ? originalPoint : endPoint;
    state = atEnd ? State::OriginalPoint : State::EndPoint;
    animTimer = 0.0f;
    isPlayAnim = true;
}

void QuicklyTouchChangePosItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    animTimer = std::min(animTimer + object().world().time().deltaTime, 1.0f);
    // The flag is cleared early, yet this last step still runs on and puts the model at endPos.
    if (animTimer >= 1.0f) isPlayAnim = false;
    tempPos = startPos + (endPos - startPos) * animTimer;
    PutModelAt(tempPos);
}

void QuicklyTouchChangePosItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
