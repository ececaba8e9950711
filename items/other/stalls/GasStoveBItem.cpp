/*
 * Ties a stall item's looping sound and glowing light to its shown state. SetState starts or stops
 * the drag sound, and AfterFrameStep fades the light only in State::Show. The fade's phase lives
 * in animTimer and its direction in isAdd.
 */
#include "items/other/stalls/GasStoveBItem.hpp"

#include <algorithm>

#include "core/util/MathUtil.hpp"
#include "host/core/world.hpp"

namespace {
// The pulse runs from DIM to BRIGHT and back, 2 s each way.
constexpr float PULSE_SPEED = 0.5f;
constexpr float DIM = 0.4f;
constexpr float BRIGHT = 1.0f;

}  // namespace

void GasStoveBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ClickShowItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    host::Transform* light = modelTrans ? modelTrans->findChild("Light") : nullptr;
    lightSprite = light ? light->getComponent<host::SpriteRenderer>() : nullptr;
}

void GasStoveBItem::SetState(State val) {
    ClickShowItem::SetState(val);
    if (state == State::Show) {
        PlayDragSound();
    } else {
        StopDragSound();
    }
}

void GasStoveBItem::StopDragSound() {
    // SetState gets here only once state has left Show, so this guard holds back just the stops
    // that come while the stove burns.
    if (state == State::Show) return;
    BaseItem::StopDragSound();
}

void GasStoveBItem::QuicklyTouch(TouchEventData& touchEventData) {
    ClickShowItem::QuicklyTouch(touchEventData);
    // A tap restarts the pulse from DIM, brightening, wherever the last one stood.
    isAdd = true;
    animTimer = 0.0f;
}

// The tap plays the switch sounds.
void GasStoveBItem::PlayQuicklyClickSound() {}

void GasStoveBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    host::SpriteRenderer* light = lightSprite.get();
    if (state != State::Show || !light) return;
    animTimer += PULSE_SPEED * object().world().time().deltaTime;
    // The last step of a sweep can pass 1; the clamp keeps alpha within DIM and BRIGHT. At 0.5
    // alpha is 0.7 in either direction.
    const float t = std::clamp(animTimer, 0.0f, 1.0f);
    const float alpha = isAdd ? MathUtil::Lerp(DIM, BRIGHT, t) : MathUtil::Lerp(BRIGHT, DIM, t);
    light->setColor({1.0f, 1.0f, 1.0f, alpha});
    if (animTimer >= 1.0f) {
        animTimer = 0.0f;
        isAdd = !isAdd;
    }
}
