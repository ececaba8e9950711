/*
 * Moves the ride's parts round a small circle while it has a rider. Attaching, releasing and
 * resetting lead to CheckState, which derives the state from childItems and lets SetState start or
 * stop the tune and return the parts to rest. In the Shake state AfterFrameStep advances the
 * phase, and SetAngle turns it into an offset and a spring stretch.
 */
#include "items/other/playground/KiddieRideBItem.hpp"

#include <cmath>
#include <numbers>

#include "core/constants/AudioConst.hpp"
#include "host/core/world.hpp"

namespace {
// Radians per second: once round every 2 pi / 3 s.
constexpr float CIRCLE_SPEED = 3.0f;
// The spring's stretch at the top of the circle.
constexpr float SPRING_STRETCH = 0.1f;

}  // namespace

void KiddieRideBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    const auto find = [modelTrans](const char* name) -> host::Transform* {
        return modelTrans ? modelTrans->findChild(name) : nullptr;
    };
    sitPoint = find("SitPoint");
    spring = find("Spring");
    backSprite = find("BackMask");
    platformTrans = find("Platform");
    const auto note = [this](host::Transform* part, float& x, float& y) {
        if (!part) return;
        parts_.Add(part);
        x = part->localPosition().x;
        y = part->localPosition().y;
    };
    // These four parts fill RideParts up to its MAX_PARTS of 4; a fifth would be ignored. They are
    // noted at rest, since that position is the centre of the circling.
    note(sitPoint.get(), sitPointX, sitPointY);
    note(frontMask.get(), frontX, frontY);
    note(backSprite.get(), backX, backY);
    note(platformTrans.get(), platformX, platformY);
}

bool KiddieRideBItem::CanSit() {
    return childItems.empty() && BaseItem::CanSit();
}

bool KiddieRideBItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                 bool updatePosition) {
    // Leaves before CheckState, which would otherwise start the sitting rider's circle and tune
    // again.
    if (!childItems.empty()) return false;
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    CheckState();
    return attached;
}

void KiddieRideBItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CheckState();
}

void KiddieRideBItem::ResetState() {
    CheckState();
}

void KiddieRideBItem::CheckState() {
    SetState(static_cast<int>(childItems.empty() ? State::Static : State::Shake));
}

void KiddieRideBItem::SetState(int val) {
    state = static_cast<State>(val);
    if (state == State::Shake) {
        PlayAudio(AudioConst::KIDDIE_RIDE, true);
        // At a quarter turn the cosine is 0, so the height and the spring start from their rest
        // values. The cosine then turns negative, so the ride sinks first.
        animAngle = std::numbers::pi_v<float> / 2.0f;
    } else {
        RemoveAudioPlayer();
    }
    SetSpringScaleY(1.0f);
    // Puts the parts back at once on stopping; there is no slow return.
    SetKiddieRideY(0.0f, 0.0f);
}

void KiddieRideBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (state != State::Shake) return;
    SetAngle(animAngle + CIRCLE_SPEED * object().world().time().deltaTime);
}

void KiddieRideBItem::SetAngle(float val) {
    animAngle = val;
    animY = Y_VAL * std::cos(animAngle);
    // Height and spring share the cosine, so they move together. At phase pi the ride is 0.06
    // below rest with the spring at 0.9; at 2 pi it is 0.06 above with the spring at 1.1.
    SetSpringScaleY(1.0f + SPRING_STRETCH * std::cos(animAngle));
    SetKiddieRideY(X_VAL * std::sin(animAngle), animY);
}

void KiddieRideBItem::SetKiddieRideY(float x, float y) {
    parts_.Offset(x, y);
}

void KiddieRideBItem::SetSpringScaleY(float y) {
    RideParts::SetSpringScaleY(spring.get(), y);
}
