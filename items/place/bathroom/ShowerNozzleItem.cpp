/*
 * Runs a shower head as a two-state switch. SetState is the one place that changes state, and it
 * starts or stops the spray and the looping water sound with it. Init restores a saved state and
 * sets the handle at once, while a tap changes the state first and leaves the handle to
 * AfterFrameStep, which turns it over the following frames.
 */
#include "items/place/bathroom/ShowerNozzleItem.hpp"

#include <string>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
// The spray just in front of the head.
constexpr float SPRAY_Z = -0.00025f;
}  // namespace

void ShowerNozzleItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    switchTrans = modelTrans ? modelTrans->findChild("Switch") : nullptr;
    // The handle must be found before this, as SetState turns it. A saved Close equals the
    // starting state, so SetState returns early and the model's own handle angle stays.
    if (archiveData) SetState(archiveData->state != 0 ? State::Open : State::Close, true);
}

void ShowerNozzleItem::SetState(State val, bool updateRotate) {
    if (val == state) return;
    state = val;
    if (state == State::Open) {
        PlayBubbleEffect();
        PlayAudio(AudioConst::WATER_2, true);
    } else {
        SetEffectLoop(bubbleEfc.get(), false);
        RemoveAudioPlayer();
    }
    if (updateRotate)
        VelTransform::SetLocalRotationZ(switchTrans.get(), state == State::Open ? OPEN_ANGLE : CLOSE_ANGLE);
}

void ShowerNozzleItem::PlayBubbleEffect() {
    const ItemData* row = itemData();
    if (!row || row->dragEfc.empty()) return;
    // The effect is spawned once and kept: closing just ends its loop, and the next opening loops
    // the same one again. Without an "Efc" child nothing is spawned.
    if (!bubbleEfc) {
        host::Transform* anchor = model ? model->findChild("Efc") : nullptr;
        if (anchor) {
            VelTransform::SetLocalZ(anchor, SPRAY_Z);
            bubbleEfc = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + row->dragEfc);
            if (host::Transform* efc = bubbleEfc.get()) {
                efc->setParent(anchor, false);
                efc->setLocalPosition({0.0f, 0.0f, 0.0f});
                efc->setLocalScale({1.0f, 1.0f, 1.0f});
            }
        }
    }
    SetEffectLoop(bubbleEfc.get(), true);
}

void ShowerNozzleItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // Water and saved state switch at the tap, not when the handle arrives; false keeps the handle
    // from jumping to its end angle.
    SetState(state == State::Open ? State::Close : State::Open, false);
    if (!switchTrans) return;
    isPlayAnim = true;
    animTimer = 0.0f;
    // The state is already the new one, so the start angle is that of the opposite state: opening
    // runs from 0 to 90.
    curAnimVal = state == State::Open ? CLOSE_ANGLE : OPEN_ANGLE;
    targetAnimVal = state == State::Open ? OPEN_ANGLE : CLOSE_ANGLE;
}

void ShowerNozzleItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    animTimer += object().world().time().deltaTime;
    // The timer in seconds doubles as the blend factor: 0.5 s into opening, the handle stands at
    // 45 degrees.
    VelTransform::SetLocalRotationZ(switchTrans.get(), MathUtil::Lerp(curAnimVal, targetAnimVal, animTimer));
    if (animTimer >= 1.0f) {
        animTimer = 0.0f;
        isPlayAnim = false;
    }
}

void ShowerNozzleItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
