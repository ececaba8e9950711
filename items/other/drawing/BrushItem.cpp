/*
 * Raises and lowers a brush's model. A tap does not change the state itself: it fires an event
 * with the brush's config id, while SetState picks the direction and the after-frame step does the
 * moving. The paint colour is read from the save and packed back into it.
 */
#include "items/other/drawing/BrushItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "host/core/world.hpp"
#include "items/other/drawing/PaintColorKeys.hpp"

namespace {
constexpr float kLift = 0.2f;
}  // namespace

void BrushItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (archiveData) {
        state = archiveData->state == static_cast<int>(State::Up) ? State::Up : State::Default;
        paintColor = archiveData->color;
    }
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    originalY = modelTrans->localPosition().y;
    // Both heights come from the model's own resting place: a rest of 0.5 gives a raised height of
    // 0.7.
    upY = originalY + kLift;
    curY = originalY;
    // A brush saved as raised is put there directly, without a movement.
    if (state == State::Up) {
        curY = upY;
        modelTrans->setLocalPosition({0.0f, upY, 0.0f});
    }
}

void BrushItem::AfterFrameStep() {
    if (animState == AnimState::Static) return;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    const float step = MOVE_SPEED * object().world().time().deltaTime;
    if (animState == AnimState::Up) {
        // The clamp keeps a long frame from overshooting, and reaching the bound ends the
        // movement.
        curY = std::min(curY + step, upY);
        if (curY >= upY) animState = AnimState::Static;
    } else {
        curY = std::max(curY - step, originalY);
        if (curY <= originalY) animState = AnimState::Static;
    }
    modelTrans->setLocalPosition({0.0f, curY, 0.0f});
}

void BrushItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    AudioManager::Instance().PlaySound(AudioConst::SELECT_PAINT, 0);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_BRUSH, ConfigId()));
}

void BrushItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    const State old = state;
    state = val == static_cast<int>(State::Up) ? State::Up : State::Default;
    // The direction follows the state being left. curY is not reset, so a change in mid-move
    // carries on from the present height.
    animState = old != State::Default ? AnimState::Down : AnimState::Up;
}

void BrushItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    // Only the raised state is written; Init reads anything else as Default.
    if (state == State::Up) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
    PackPaintColor(obj, paintColor);
}
