/*
 * Turns the dial out to a random negative angle and back to 0, one frame step at a time.
 * rotateAngle is both the target and the sign that a movement runs: while it is below 0, taps are
 * ignored and the frames turn the dial. isBack tells the way out from the way back.
 */
#include "items/place/appliances/DialTelephoneItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/random.hpp"
#include "host/core/world.hpp"

namespace {
// The dial turns between 100 and 319 degrees, whole degrees.
constexpr int SHORTEST_TURN = 100;
constexpr int LONGEST_TURN = 319;
}  // namespace

void DialTelephoneItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    wheel = modelTrans ? modelTrans->findChild("Wheel") : nullptr;
}

void DialTelephoneItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    if (rotateAngle < 0.0f) return;
    rotateVal = 0.0f;
    isBack = false;
    // Negated because the dial turns towards negative angles. A turn of 180 degrees takes 0.5 s
    // out and about 0.67 s back.
    rotateAngle = static_cast<float>(-host::random().range(SHORTEST_TURN, LONGEST_TURN + 1));
    AudioManager::Instance().PlaySound(AudioConst::DIAL_PHONE, 0);
}

void DialTelephoneItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (rotateAngle >= 0.0f) return;
    const float dt = object().world().time().deltaTime;
    if (!isBack) {
        // Not clamped: the last step may pass the angle before the spring back.
        rotateVal -= ROTATE_SPEED * dt;
        if (rotateVal <= rotateAngle) isBack = true;
    } else {
        rotateVal += BACK_SPEED * dt;
        // Clearing both together ends the movement and lets taps in again; the line below still
        // sets the dial to exactly 0.
        if (rotateVal >= 0.0f) rotateVal = rotateAngle = 0.0f;
    }
    VelTransform::SetLocalRotationZ(wheel.get(), rotateVal);
}
