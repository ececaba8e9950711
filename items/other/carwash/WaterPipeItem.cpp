/*
 * Moves a nozzle by the finger's steps rather than to the finger's position, and runs the water
 * sound and spray from touch down to touch up. Init restores the saved place that PackData writes.
 * The touch methods share lastTouchPoint, which must be set on touch down before a move uses it.
 */
#include "items/other/carwash/WaterPipeItem.hpp"

#include <algorithm>

#include "core/audio/AudioManager.hpp"
#include "core/constants/AttributeName.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/save/JsonValue.hpp"
#include "core/util/NumberFormat.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {
constexpr float DRAG_EFFECT_Z = -0.0004f;
}  // namespace

void WaterPipeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* nozzle = model.get();
    const ItemArchiveData* record = archiveData.get();
    // A nozzle at exactly (0, 0) was never moved: it stays where it was authored.
    if (!nozzle || !record || (record->modelX == 0.0f && record->modelY == 0.0f)) return;
    nozzle->setLocalPosition({record->modelX, record->modelY, nozzle->localPosition().z});
}

void WaterPipeItem::TouchDown(TouchEventData& touchEventData) {
    // Without this the first move would jump by the distance from the previous touch.
    lastTouchPoint = touchEventData.curPos;
    AudioManager::Instance().PlayAudio(AudioConst::CAR_WATER, true, GetAudioPlayer(true));
    PlayDragEffect(DRAG_EFFECT_Z, 0);
}

void WaterPipeItem::TouchMove(TouchEventData& touchEventData) {
    host::Transform* nozzle = model.get();
    const host::Vec2 at = touchEventData.curPos;
    if (nozzle) {
        const host::Vec3 local = nozzle->localPosition();
        // With x at 0.5 a finger step of 0.3 would give 0.8, and the clamp holds it at 0.6.
        nozzle->setLocalPosition({std::clamp(local.x + at.x - lastTouchPoint.x, minX, maxX),
                                  std::clamp(local.y + at.y - lastTouchPoint.y, minY, maxY), local.z});
    }
    // Updated even at a bound, so the nozzle moves back as soon as the finger turns round.
    lastTouchPoint = at;
}

void WaterPipeItem::TouchUp(TouchEventData& touchEventData) {
    RemoveAudioPlayer();
    StopDragEffect();
}

void WaterPipeItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    const host::Transform* nozzle = model.get();
    // With no model both values are zero, the pair Init takes for a nozzle that was never moved.
    const host::Vec3 local = nozzle ? nozzle->localPosition() : host::Vec3{};
    obj.Set(AttributeName::MODEL_X, JsonValue(NumberFormat::FormatFixed(local.x, 3)));
    obj.Set(AttributeName::MODEL_Y, JsonValue(NumberFormat::FormatFixed(local.y, 3)));
}
