/*
 * Turns a two-sided disc between sun and moon and slides it sideways with the camera. A tap goes
 * through TriggerTouchUpEvent to PlayChangeAnim, which sets the new state and announces it;
 * AfterFrameStep then rotates the model and sends the daylight share until the turn is done. The
 * sideways path needs the width from InitWidth and follows the camera event bound in Init.
 */
#include "items/other/sky/SunItem.hpp"

#include <algorithm>

#include "core/camera/CameraManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/MathUtil.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {

// A turn lasts 4 s.
constexpr float TURN_SPEED = 0.25f;
constexpr float MOON_ANGLE = 180.0f;

}  // namespace

void SunItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (host::Transform* modelTrans = model.get()) {
        sun = modelTrans->findChild("Sun");
        moon = modelTrans->findChild("Moon");
    }
    // Any saved value other than the moon's loads as the sun.
    state = archiveData->state == static_cast<int>(State::Moon) ? State::Moon : State::Sun;
    if (state == State::Moon) {
        VelTransform::SetLocalRotationZ(model.get(), MOON_ANGLE);
        VelTransform::SetObjectActive(sun.get(), false);
    }
    CameraManager::Instance().Bind(GameEvent::CAMERA_POS_CHANGED, CameraHandler());
}

void SunItem::onDestroy() {
    CameraManager::Instance().UnBind(GameEvent::CAMERA_POS_CHANGED, CameraHandler());
    BaseItem::onDestroy();
}

// Bind and UnBind both get their handler from here, so the two name the same object and method and
// the removal matches what was added.
EventObjectHandler SunItem::CameraHandler() {
    return EventObjectHandler(this, &SunItem::OnCameraPositionChange);
}

void SunItem::OnCameraPositionChange(const BaseEvent& evt) {
    if (const float* fraction = evt.Param<float>()) UpdatePosition(*fraction);
}

void SunItem::InitWidth(float layerWidth) {
    // A layer 20 wide leaves 14 of travel: x runs from 3 to 17.
    width = layerWidth - 2.0f * startX;
    // The camera has already taken its place in the new place: the sun joins it there.
    UpdatePosition(CameraManager::Instance().TravelFraction());
}

void SunItem::UpdatePosition(float val) {
    VelTransform::SetLocalX(&object(), startX + width * val);
}

void SunItem::TouchUpOnSameItem(TouchEventData& touchEventData) {
    BaseItem::TouchUpOnSameItem(touchEventData);
    TriggerTouchUpEvent();
}

void SunItem::TriggerTouchUpEvent() {
    if (animState == AnimState::Static) PlayChangeAnim();
}

void SunItem::PlayChangeAnim() {
    animState = AnimState::Changing;
    ShowBodies(true, true);
    // The new state is set as the turn starts, so a save during the turn keeps where it is going.
    isBrighten = state == State::Moon;
    // Angles only go up: 0 to 180 for the moon, 180 to 360 for the sun. 360 looks the same as 0,
    // where the next turn starts.
    startAngle = curAngle = isBrighten ? MOON_ANGLE : 0.0f;
    targetAngle = isBrighten ? 360.0f : MOON_ANGLE;
    state = isBrighten ? State::Sun : State::Moon;
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_STATE, isBrighten));
    moveTime = 0.0f;
}

void SunItem::AfterFrameStep() {
    if (animState != AnimState::Changing) return;
    moveTime += object().world().time().deltaTime;
    percent = std::min(moveTime * TURN_SPEED, 1.0f);
    curAngle = MathUtil::LerpAngle(startAngle, targetAngle, percent);
    VelTransform::SetLocalRotationZ(model.get(), curAngle);
    if (curAngle >= targetAngle) {
        animState = AnimState::Static;
        ShowBodies(state == State::Sun, state == State::Moon);
    }
    // One second into a turn towards the moon, percent is 0.25 and 0.75 is sent. The finishing
    // step gets here too, and with percent capped at 1 it sends 1 for the sun or 0 for the moon.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_LIGHT, isBrighten ? percent : 1.0f - percent));
}

void SunItem::ShowBodies(bool showSun, bool showMoon) {
    VelTransform::SetObjectActive(sun.get(), showSun);
    VelTransform::SetObjectActive(moon.get(), showMoon);
}

void SunItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    if (state == State::Moon) obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
