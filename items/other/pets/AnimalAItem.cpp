#include "items/other/pets/AnimalAItem.hpp"

#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
// The wait between blinks, in seconds.
constexpr float MIN_WAIT = 5.0f;
constexpr float MAX_WAIT = 10.0f;
// A blink runs its progress from 0 to 1 in 0.2 s: the eye shuts to a tenth by 0.5 and opens by 1.
constexpr float BLINK_SPEED = 5.0f;
constexpr float SHUT_RATE = 1.8f;
constexpr float SHUT_SCALE = 0.1f;

}  // namespace

void AnimalAItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    eye = modelTrans ? modelTrans->findChild("Eye") : nullptr;
    ResetBlinkTimer();
}

void AnimalAItem::ResetBlinkTimer() {
    blinkTimer = host::random().range(MIN_WAIT, MAX_WAIT);
}

void AnimalAItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float dt = object().world().time().deltaTime;
    host::Transform* eyeTrans = eye.get();
    if (!isBlink || !eyeTrans) {
        blinkTimer -= dt;
        if (blinkTimer > 0.0f) return;
        // The blink's progress starts at 0, so the eye never opens wider than it is.
        isBlink = true;
        blinkTimer = 0.0f;
        return;
    }
    blinkTimer += BLINK_SPEED * dt;
    float scaleY = 1.0f;
    if (blinkTimer <= 0.5f) {
        scaleY = 1.0f - SHUT_RATE * blinkTimer;
    } else if (blinkTimer <= 1.0f) {
        scaleY = SHUT_SCALE + SHUT_RATE * (blinkTimer - 0.5f);
    } else {
        isBlink = false;
        ResetBlinkTimer();
    }
    VelTransform::SetLocalScaleXY(eyeTrans, 1.0f, scaleY);
}
