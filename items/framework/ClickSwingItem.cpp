/*
 * Swings a model part after a tap until the motion dies down. QuicklyTouch sets the starting phase
 * and amplitude; AfterFrameStep advances the phase and turns its sine into the part's Z rotation.
 * Stage 0 keeps the full amplitude up to phase 2 PI, then stage 1 shrinks it at each half-wave.
 */
#include "items/framework/ClickSwingItem.hpp"

#include <cmath>
#include <numbers>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Radians of phase per second at the first amplitude.
constexpr float SWING_SPEED = 4.0f;
// Serves both as the factor per half-wave and as the amplitude at which the swing stops.
constexpr float DECAY = 0.8f;
// A half-wave ends this close to its end.
constexpr float PHASE_EPSILON = 0.00001f;

}  // namespace

void ClickSwingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (const ItemData* row = itemData()) ScriptParams::Parse(row->scriptParams, SHAKE_ANGLE);
    host::Transform* modelTrans = model.get();
    swing = modelTrans ? modelTrans->findChild("Swing") : nullptr;
}

void ClickSwingItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isShake) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    isShake = true;
    shakeAngle = SHAKE_ANGLE;
    shakeStage = 0;
    nextIndex = 0;
    // Either way first.
    curVal = host::random().range(0, 2) == 0 ? 0.0f : PI;
}

void ClickSwingItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isShake) return;
    // The swing speeds up as it calms down; a zero amplitude configured swings at the first speed.
    const float speedUp = shakeAngle != 0.0f ? SHAKE_ANGLE / shakeAngle : 1.0f;
    // With a first amplitude of 10 now down to 8, the phase runs 1.25 times as fast, at 5 radians
    // per second.
    curVal += object().world().time().deltaTime * SWING_SPEED * speedUp;
    if (shakeStage == 0) {
        if (curVal >= 2.0f * PI) {
            shakeStage = 1;
            curVal = 0.0f;
            shakeAngle = SHAKE_ANGLE;
        }
        curSinVal = std::sin(curVal) * shakeAngle;
        VelTransform::SetLocalRotationZ(swing.get(), curSinVal);
        return;
    }
    const float halfWaveEnd = static_cast<float>(nextIndex) * PI;
    // Stopping exactly at the half-wave's end keeps the sine near zero there, so the amplitude can
    // shrink without a visible jump and the swing ends with the part at rest.
    if (curVal > halfWaveEnd) curVal = halfWaveEnd;
    curSinVal = std::sin(curVal) * shakeAngle;
    VelTransform::SetLocalRotationZ(swing.get(), curSinVal);
    if (curVal < halfWaveEnd - PHASE_EPSILON) return;
    // nextIndex starts at 0, so the first frame to get here already ends a half-wave: 10 becomes 8
    // at once, then 6.4 at PI.
    ++nextIndex;
    if (shakeAngle > DECAY) shakeAngle *= DECAY;
    if (shakeAngle <= DECAY) {
        isShake = false;
        shakeAngle = 0.0f;
    }
}
