/*
 * Feeds the device's local hour and minute to two DigitDisplay members, once in Init and then
 * whenever sixty seconds of frame time have added up.
 */
#include "items/place/lamps/ClockBItem.hpp"

#include "core/anim/SpriteAssets.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"

namespace {
constexpr float REFRESH_SECONDS = 60.0f;
}  // namespace

void ClockBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    num1Trans = modelTrans ? modelTrans->findChild("Num1") : nullptr;
    num2Trans = modelTrans ? modelTrans->findChild("Num2") : nullptr;
    // Both displays are bound to their transforms and the sprite list before ShowLocalTime sends
    // them the first numbers; a model without these parts passes null here.
    hours.Init(num1Trans.get(), spriteAssets.get());
    minutes.Init(num2Trans.get(), spriteAssets.get());
    ShowLocalTime();
}

void ClockBItem::ShowLocalTime() {
    const host::device::LocalTime now = host::device::localTime();
    hours.SetNumber(now.hour);
    minutes.SetNumber(now.minute);
}

void ClockBItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    timer += object().world().time().deltaTime;
    if (timer < REFRESH_SECONDS) return;
    timer = 0.0f;
    ShowLocalTime();
}
