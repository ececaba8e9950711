/*
 * Bounces the parts between rest and UP_Y, either for as long as an item is attached or for a
 * short run after a tap. Attaching, releasing and resetting go through CheckState and SetState,
 * while a tap sets its own state and bounce count. AfterFrameStep moves curY, the one value from
 * which both the lift and the spring's stretch are worked out. Stopping only changes the state and
 * the tune, and the following frames lower the ride.
 */
#include "items/other/playground/KiddieRideItem.hpp"

#include <algorithm>

#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"

namespace {
// Lift per second: 0.4 s up and 0.4 s down.
constexpr float LIFT_SPEED = 0.25f;
// A tap on the empty ride gives this many bounces.
constexpr float CLICK_BOUNCES = 2.0f;
// The spring's stretch at the top of a bounce.
constexpr float SPRING_STRETCH = 0.2f;

}  // namespace

void KiddieRideItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    sitPoint = modelTrans ? modelTrans->findChild("SitPoint") : nullptr;
    spring = modelTrans ? modelTrans->findChild("Spring") : nullptr;
    // Noted while the ride is at rest, as later lifts are measured from these positions. A null
    // part is skipped by Add.
    for (host::Transform* part : {sitPoint.get(), frontMask.get(), backMask.get()}) parts_.Add(part);
    if (const host::Transform* point = sitPoint.get()) sitPointY = point->localPosition().y;
    if (const host::Transform* front = frontMask.get()) frontY = front->localPosition().y;
    if (const host::Transform* back = backMask.get()) backY = back->localPosition().y;
}

void KiddieRideItem::ResetState() {
    CheckState();
}

void KiddieRideItem::CheckState() {
    SetState(static_cast<int>(childItems.empty() ? State::Static : State::Shake));
}

void KiddieRideItem::SetState(int val) {
    state = static_cast<State>(val);
    if (state == State::Shake) {
        // A rider who sits down during a tap's bounces takes over: without this flag the bounces
        // are no longer counted and go on until the release.
        isClickShake = false;
        PlayAudio(AudioConst::KIDDIE_RIDE, true);
        isUp = true;
        curY = 0.0f;
        SetSpringScaleY(1.0f);
        SetKiddieRideY(0.0f);
    } else {
        // curY is kept, so AfterFrameStep can let the ride down smoothly.
        RemoveAudioPlayer();
    }
}

void KiddieRideItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // With a rider on it the ride is already bouncing, and a tap must not turn that into a counted
    // run.
    if (!childItems.empty()) return;
    // Set directly: SetState would clear isClickShake and the ride would bounce for ever.
    isClickShake = true;
    state = State::Shake;
    // Another tap during the run starts the count again from zero but leaves the current lift and
    // direction alone.
    clickShakeNum = 0.0f;
    PlayAudio(AudioConst::KIDDIE_RIDE, true);
}

bool KiddieRideItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    CheckState();
    return attached;
}

void KiddieRideItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CheckState();
}

void KiddieRideItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    const float step = LIFT_SPEED * object().world().time().deltaTime;
    if (state == State::Shake) {
        if (isUp) {
            // The clamp lands exactly on UP_Y, so a long frame cannot overshoot and the turn comes
            // on that same frame.
            curY = std::min(curY + step, UP_Y);
            if (curY >= UP_Y) isUp = false;
        } else {
            curY = std::max(curY - step, 0.0f);
            if (curY <= 0.0f) {
                isUp = true;
                // A bounce is counted on reaching the bottom: the first return makes 1, the second
                // makes 2 and stops the ride, about 1.6 s after a tap at rest.
                if (isClickShake && ++clickShakeNum >= CLICK_BOUNCES)
                    SetState(static_cast<int>(State::Static));
            }
        }
    } else {
        if (curY <= 0.0f) return;
        // A ride left at 0.05 needs 0.2 s to come down; once at 0, the return above ends the work.
        curY = std::max(curY - step, 0.0f);
    }
    SetKiddieRideY(curY);
    // The stretch follows the share of the full lift: at 0.05 of 0.1 the spring's scale is 1.1.
    SetSpringScaleY(1.0f + SPRING_STRETCH * curY / UP_Y);
}

void KiddieRideItem::SetKiddieRideY(float y) {
    parts_.Offset(0.0f, y);
}

void KiddieRideItem::SetSpringScaleY(float y) {
    RideParts::SetSpringScaleY(spring.get(), y);
}
