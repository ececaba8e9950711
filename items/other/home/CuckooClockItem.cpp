/*
 * A tap starts a three-stage animation that AfterFrameStep carries through. animStage picks the
 * stage, and animTimer runs from 0 to 1 within each, at double rate for the slides, and is reset
 * before the next one. Further taps start nothing while isPlayAnim is set, so a run can't begin
 * again halfway.
 */
#include "items/other/home/CuckooClockItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
// The bird shakes by a whole number of degrees in [-BIRD_SHAKE, BIRD_SHAKE).
constexpr int BIRD_SHAKE = 5;
// Sliding takes half a second each way, the shaking one second.
constexpr float SLIDE_RATE = 2.0f;
}  // namespace

void CuckooClockItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    cuckooClock = modelTrans ? modelTrans->findChild("CuckooClock") : nullptr;
    bird = cuckooClock ? cuckooClock->findChild("Sprite") : nullptr;
    // Taken before the first slide, since both slides are measured from this x.
    if (cuckooClock) originalCuckooClockX = cuckooClock->localPosition().x;
}

void CuckooClockItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (isPlayAnim) return;
    isPlayAnim = true;
    animStage = 0;
    animTimer = 0.0f;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    // The qualified name skips this class's empty override; an unqualified call would play
    // nothing.
    BaseItem::PlayQuicklyClickSound();
}

void CuckooClockItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    host::World& world = object().world();
    const float dt = world.time().deltaTime;
    switch (animStage) {
        case 0:
            animTimer += SLIDE_RATE * dt;
            // After 0.25 s the timer is 0.5 and the door stands 0.57 * 0.5 = 0.285 out.
            VelTransform::SetLocalX(cuckooClock,
                                    originalCuckooClockX + MathUtil::Lerp(0.0f, difX, animTimer));
            if (animTimer >= 1.0f) {
                animStage = 1;
                animTimer = 0.0f;
            }
            break;
        case 1:
            animTimer += dt;
            if (animTimer < 1.0f) {
                const int shake = world.random().range(-BIRD_SHAKE, BIRD_SHAKE);
                VelTransform::SetLocalRotationZ(bird, static_cast<float>(shake));
            } else {
                // Clears the last random angle, so the bird doesn't go back in tilted.
                VelTransform::SetLocalRotationZ(bird, 0.0f);
                animStage = 2;
                animTimer = 0.0f;
            }
            break;
        default:
            animTimer += SLIDE_RATE * dt;
            VelTransform::SetLocalX(cuckooClock,
                                    originalCuckooClockX + MathUtil::Lerp(difX, 0.0f, animTimer));
            // The timer is left as it is, because the next tap resets it together with the stage.
            if (animTimer >= 1.0f) isPlayAnim = false;
            break;
    }
}
