/*
 * Taps toggle the alarm between Close, which rests on the red lamp, and Open, which runs the drag
 * sound and lets AfterFrameStep alternate the lamps. Init starts the sound again for a record
 * saved open, so the alarm goes on after loading.
 */
#include "items/other/home/AlertorItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"

namespace {
constexpr float kFlashTime = 0.3f;
}  // namespace

void AlertorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    red = modelTrans ? modelTrans->find("Red") : nullptr;
    green = modelTrans ? modelTrans->find("Green") : nullptr;
    if (archiveData && archiveData->state == static_cast<int>(State::Open)) {
        state = State::Open;
        PlayDragSound();
    }
}

void AlertorItem::QuicklyTouch(TouchEventData&) {
    PlayQuicklyClickSound();
    if (state == State::Open) {
        state = State::Close;
        StopDragSound();
        curIndex = 0;
        SetLampState(true);
        return;
    }
    state = State::Open;
    PlayDragSound();
    // Green is lit below, so counting from 1 makes the next flash red: 1 % 2 is 1, then 2 % 2 is 0
    // and gives green.
    curIndex = 1;
    waitTimer = 0.0f;
    SetLampState(false);
}

void AlertorItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (state != State::Open) return;
    waitTimer += object().world().time().deltaTime;
    if (waitTimer <= kFlashTime) return;
    // The excess over 0.3 s is dropped, so a flash never lasts less than that.
    waitTimer = 0.0f;
    SetLampState(curIndex % 2 == 1);
    ++curIndex;
}

void AlertorItem::SetLampState(bool isRed) {
    VelTransform::SetObjectActive(red.get(), isRed);
    VelTransform::SetObjectActive(green.get(), !isRed);
}

void AlertorItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
