/*
 * Taps only raise the speed; the frame step spends it, first braking and then turning the wheel by
 * what is left.
 */
#include "items/other/generic/ClickRotateItem.hpp"

#include <algorithm>

#include "host/core/world.hpp"

void ClickRotateItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* mask = backMask.get();
    wheel = mask ? mask->findChild("Wheel") : nullptr;
}

void ClickRotateItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    // Twelve taps in quick succession reach the cap, 12 * 30 = 360.
    rotateSpeed = std::min(rotateSpeed + ADD_SPEED, MAX_SPEED);
}

void ClickRotateItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (rotateSpeed <= 0.0f) return;
    const float dt = object().world().time().deltaTime;
    // Never backwards: the last frame of a spin ends at rest.
    rotateSpeed = std::max(rotateSpeed - MINUS_SPEED * dt, 0.0f);
    // One tap from rest spins the wheel for 2 s, 30 / 15.
    rotateVal += rotateSpeed * dt;
    if (host::Transform* spun = wheel.get()) spun->setLocalRotation(rotateVal);
}
