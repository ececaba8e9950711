/*
 * Jitters the model round its starting position while the item is held. Init stores that position,
 * the touch methods switch the shaking on and off, and the frame step draws a new offset each
 * time.
 */
#include "items/other/carwash/WaxingMachineItem.hpp"

#include "host/core/world.hpp"

void WaxingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (const host::Transform* modelTrans = model.get()) originalPos = modelTrans->localPosition();
}

void WaxingMachineItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (anim != Anim::Shake) return;
    host::Random& random = object().world().random();
    // Offsets are added to the stored position, not the current one, so the shaking never drifts
    // away.
    const float dx = random.range(-SHAKE, SHAKE);
    const float dy = random.range(-SHAKE, SHAKE);
    SetModelXY(originalPos.x + dx, originalPos.y + dy);
}

void WaxingMachineItem::TouchDown(TouchEventData& touchEventData) {
    anim = Anim::Shake;
    BaseItem::TouchDown(touchEventData);
}

void WaxingMachineItem::TouchUp(TouchEventData& touchEventData) {
    anim = Anim::Static;
    // The last random offset is still applied here and has to be taken back.
    SetModelXY(originalPos.x, originalPos.y);
    BaseItem::TouchUp(touchEventData);
}

void WaxingMachineItem::SetModelXY(float x, float y) {
    if (host::Transform* modelTrans = model.get())
        modelTrans->setLocalPosition({x, y, modelTrans->localPosition().z});
}
