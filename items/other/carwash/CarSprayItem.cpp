/*
 * Blends a car's colour part towards the row's colour while the spray is dragged over it. In each
 * frame of a drag CheckHitZone first settles which zone is under the cast box, then Blend moves
 * that zone's colour on, so a new zone starts from its own colour in the same frame. targetObject,
 * targetItem and stayTime describe the current zone and are reset together.
 */
#include "items/other/carwash/CarSprayItem.hpp"

#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/DragEffectTint.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/other/carwash/CarItem.hpp"

namespace {

// Working in float lets a channel fall as well as rise: 200 to 100 at t 0.5 gives 150. t must stay
// within 0 to 1 for the result to fit a byte.
std::uint8_t BlendByte(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
}

CarItem* CarOf(const ItemComponentTrigger* zone) {
    if (!zone || zone->type != ItemComponentTrigger::Type::CarColor) return nullptr;
    BaseItem* owner = zone->owner.get();
    const ItemData* row = owner ? owner->itemData() : nullptr;
    return row && row->scriptType == ItemScriptTypeConst::CAR ? dynamic_cast<CarItem*>(owner) : nullptr;
}

}  // namespace

void CarSprayItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    cast_ = ToolBoxCast{{-1.5f, 1.17f}, {3.0f, 0.8f}, LayerConst::ITEM_COMPONENT};
}

void CarSprayItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (isDrag) CheckHitZone();
    Blend();
}

void CarSprayItem::CheckHitZone() {
    cast_.Cast(object().world(), GetPosition().xy(), hits_);
    for (const host::PhysicsHit& hit : hits_) {
        host::Object* zoneObject = hit.object.get();
        CarItem* car = zoneObject ? CarOf(zoneObject->getComponent<ItemComponentTrigger>()) : nullptr;
        if (!car) continue;
        // Staying on the same collider keeps stayTime running; a new one restarts the blend from
        // the colour it has now.
        if (targetObject.get() != hit.collider.get()) {
            targetObject = hit.collider;
            targetItem = car;
            originalColor = car->GetColor(zoneObject);
            stayTime = 0.0f;
        }
        return;
    }
    if (targetObject) ClearTarget();
}

void CarSprayItem::Blend() {
    auto* car = dynamic_cast<CarItem*>(targetItem.get());
    const host::BoxCollider* zone = targetObject.get();
    const ItemData* row = itemData();
    // stayTime is tested before it grows, so the step that passes BLEND_TIME still runs, with t
    // clamped to 1, and paints the row's full colour.
    if (!car || !zone || !row || stayTime > BLEND_TIME) return;
    stayTime += object().world().time().deltaTime;
    const float t = std::clamp(stayTime / BLEND_TIME, 0.0f, 1.0f);
    newColor.r = BlendByte(originalColor.r, row->color.r, t);
    newColor.g = BlendByte(originalColor.g, row->color.g, t);
    newColor.b = BlendByte(originalColor.b, row->color.b, t);
    car->ChangeColor(&zone->object(), newColor);
}

void CarSprayItem::PlayDragEffect(float z, int sortType) {
    BaseItem::PlayDragEffect(z, sortType);
    if (const ItemData* row = itemData()) DragEffectTint::Apply(dragEfc.get(), row->color);
}

void CarSprayItem::TouchUp(TouchEventData& touchEventData) {
    // Blend runs whether or not the item is dragged, so without this the colour would keep
    // changing after release.
    ClearTarget();
    BaseItem::TouchUp(touchEventData);
}

void CarSprayItem::ClearTarget() {
    targetObject.reset();
    targetItem.reset();
    stayTime = 0.0f;
}
