#include "items/place/heaters/GasStoveItem.hpp"

#include <algorithm>

#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {
// The knob turns in half a second.
constexpr float KNOB_SPEED = 2.0f;

}  // namespace

void GasStoveItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ClickShowItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    button = modelTrans ? modelTrans->findChild("Button") : nullptr;
    // The saved state was applied before the knob was known: a stove saved on shows its knob turned.
    if (host::Transform* knob = button.get()) knob->setLocalRotation(KnobAngle());
}

void GasStoveItem::SetState(State val) {
    ClickShowItem::SetState(val);
    if (state == State::Show) {
        PlayDragSound();
    } else {
        StopDragSound();
    }
    if (host::Transform* knob = button.get()) knob->setLocalRotation(KnobAngle());
}

void GasStoveItem::StopDragSound() {
    if (state == State::Show) return;
    BaseItem::StopDragSound();
}

void GasStoveItem::QuicklyTouch(TouchEventData& touchEventData) {
    if (isPlayAnim) return;
    ClickShowItem::QuicklyTouch(touchEventData);
    if (!button) return;
    animTimer = 0.0f;
    isPlayAnim = true;
    curAngleVal = state == State::Show ? CLOSE_ANGLE : OPEN_ANGLE;
    targetAngleVal = KnobAngle();
}

// The tap plays the switch sounds.
void GasStoveItem::PlayQuicklyClickSound() {}

void GasStoveItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isPlayAnim) return;
    animTimer += KNOB_SPEED * object().world().time().deltaTime;
    if (host::Transform* knob = button.get())
        knob->setLocalRotation(
            MathUtil::LerpAngle(curAngleVal, targetAngleVal, std::clamp(animTimer, 0.0f, 1.0f)));
    if (animTimer >= 1.0f) isPlayAnim = false;
}
