/*
 * Turns a running phase into the model's rotation: the angle is the phase's sine times the current
 * amplitude. Attaching a rider sets the phase going, the last release switches to dying down, and
 * the frame step advances whichever is on. Both share curVal and shakeAngle, so a rider who
 * returns midway picks the motion up where it is.
 */
#include "items/other/playground/SwingItem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/world.hpp"

namespace {
// Phase speed of the steady swing (radians per second): a period of 4 pi / 3 s.
constexpr float PHASE_SPEED = 1.5f;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// How close the phase must come to the end of a half cycle to count as there.
constexpr float PHASE_EPSILON = 0.00001f;

}  // namespace

void SwingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    swing = modelTrans ? modelTrans->findChild("Swing") : nullptr;
}

host::Transform* SwingItem::GetSitPoint() {
    host::Transform* seat = swing.get();
    host::Transform* point = seat ? seat->findChild("SitPoint") : nullptr;
    return point ? point : BaseItem::GetSitPoint();
}

bool SwingItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    stopAnimStage = 0;
    isShake = true;
    if (shakeAngle != 0.0f) {
        // Amplitude left over means the model may be off centre, so the phase is kept. It is only
        // brought under one cycle, because the frame step waits for it to reach TWO_PI.
        curVal = std::fmod(curVal, TWO_PI);
        isContinueShake = true;
    } else {
        curVal = 0.0f;
        shakeAngle = SHAKE_ANGLE;
        isContinueShake = false;
    }
    return true;
}

void SwingItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // A swing that never swung has nothing to die down from.
    if (!childItems.empty() || !isShake) return;
    isShake = false;
    curVal = std::fmod(curVal, TWO_PI);
    // The next multiple of pi ahead: a phase of 2.0 runs on to pi, one of 4.0 to 2 pi.
    nextIndex = curVal >= std::numbers::pi_v<float> ? 2 : 1;
    stopAnimStage = 1;
}

void SwingItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float step = PHASE_SPEED * object().world().time().deltaTime;
    if (isShake) {
        // A smaller amplitude gets a faster phase: at 3 degrees it advances 5 / 3 times as fast.
        curVal += isContinueShake ? step * SHAKE_ANGLE / shakeAngle : step;
        if (isContinueShake && curVal >= TWO_PI) {
            curVal = 0.0f;
            shakeAngle = SHAKE_ANGLE;
            isContinueShake = false;
        }
        ApplyRotation();
    } else if (stopAnimStage == 1) {
        const float end = static_cast<float>(nextIndex) * std::numbers::pi_v<float>;
        curVal = std::min(curVal + step * SHAKE_ANGLE / shakeAngle, end);
        ApplyRotation();
        if (std::fabs(curVal - end) < PHASE_EPSILON) {
            ++nextIndex;
            // The sine is about zero here, so the amplitude can drop without a visible jump: from
            // 5 to 3, 1 and 0.
            shakeAngle -= shakeAngle > 2.0f ? 2.0f : 1.0f;
            if (shakeAngle <= 0.0f) {
                stopAnimStage = 0;
                shakeAngle = 0.0f;
            }
        }
    }
}

void SwingItem::ApplyRotation() {
    curSinVal = std::sin(curVal);
    if (host::Transform* modelTrans = model.get()) modelTrans->setLocalRotation(curSinVal * shakeAngle);
}
