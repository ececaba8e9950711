/*
 * A tap starts a series of half sine waves, one per swing, which AfterFrameStep plays on the right
 * ball in even stages and the left in odd ones. shakeAngle is the reach of the current swing
 * beyond the resting angle; it shrinks after each swing until it reaches REST_AMPLITUDE and the
 * series ends.
 */
#include "items/place/toys/SwingBallItem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {

// A swing at or below this amplitude ends the swinging.
constexpr float REST_AMPLITUDE = 0.8f;
// A tenth off after each swing: 12 degrees, 10.8, 9.72 and so on. From 12 it takes 26 swings to
// come to rest.
constexpr float SHRINK = -0.1f;

}  // namespace

void SwingBallItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        leftBall = modelTrans->findChild("BallLeft");
        rightBall = modelTrans->findChild("BallRight");
    }
    const ItemData* row = itemData();
    if (!row) return;
    const std::vector<float> angles = ScriptParams::NumberList<float>(
        row->scriptParams, "swinging balls " + ConfigId() + ": not an angle: ");
    // Anything but exactly two numbers keeps the default angles.
    if (angles.size() != 2) return;
    MIN_ANGLE = angles[0];
    MAX_ANGLE = angles[1];
    SHAKE_ANGLE = MAX_ANGLE - MIN_ANGLE;
}

void SwingBallItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isShake) return;
    const float dt = object().world().time().deltaTime;
    // The phase runs faster as the reach shrinks: 4 radians a second at the full 12 degrees, 8 at
    // 6. The cap at pi brings the sine back to about 0, so the ball ends at its resting angle.
    curVal = std::min(curVal + SPEED * dt * SHAKE_ANGLE / shakeAngle, std::numbers::pi_v<float>);
    curSinVal = std::sin(curVal);
    if (shakeStage % 2 == 0) {
        // With the defaults this goes from 8 degrees out to 20 and back; the left ball mirrors it,
        // from -8 to -20.
        if (host::Transform* ball = rightBall.get())
            ball->setLocalRotation(MIN_ANGLE + shakeAngle * curSinVal);
    } else if (host::Transform* ball = leftBall.get()) {
        ball->setLocalRotation(-MIN_ANGLE - shakeAngle * curSinVal);
    }
    if (curVal < std::numbers::pi_v<float>) return;
    curVal = 0.0f;
    ++shakeStage;
    if (shakeAngle > REST_AMPLITUDE) shakeAngle += shakeAngle * SHRINK;
    if (shakeAngle <= REST_AMPLITUDE) {
        isShake = false;
        shakeAngle = 0.0f;
    }
}

void SwingBallItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isShake) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    isShake = true;
    curVal = 0.0f;
    nextIndex = 0;
    shakeAngle = SHAKE_ANGLE;
    shakeStage = 0;
}
