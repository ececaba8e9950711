/*
 * Runs a hold timer on the face under the dragged spray. While dragged, each frame CheckHitItem
 * picks the target and AfterFrameStep adds the frame time to stayTime, both through the shared
 * targetItem. A change of target or a release goes back to zero, so the time has to be held in one
 * go.
 */
#include "items/other/face/Face1aSprayItem.hpp"

#include "core/constants/LayerConst.hpp"
#include "host/core/world.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/DragEffectTint.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

constexpr ItemPop SPRAY_POP{{0.0f, 2.6f, -0.001f}, 2.0f, {0.0f, 2.4f, -0.001f}, 3.0f};

}  // namespace

void Face1aSprayItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    cast_ = ToolBoxCast{{-1.5f, 1.17f}, {3.0f, 0.8f}, LayerConst::ITEM_COMPONENT};
}

void Face1aSprayItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (isDrag) CheckHitItem();
    auto* character = dynamic_cast<CharacterItem*>(targetItem.get());
    // A finished target keeps stayTime at or above SPRAY_TIME, which blocks a second effect: 0.99
    // plus a 0.02 frame gives 1.01 and fires, and the next frame returns here.
    if (!character || stayTime >= SPRAY_TIME) return;
    stayTime += object().world().time().deltaTime;
    if (stayTime < SPRAY_TIME) return;
    character->IsIll(true);
    if (const ItemData* row = itemData()) character->ChangeHeadColor(row->color);
    SPRAY_POP.Show(character->GetPosition());
}

void Face1aSprayItem::PlayDragEffect(float z, int sortType) {
    BaseItem::PlayDragEffect(z, sortType);
    if (const ItemData* row = itemData()) DragEffectTint::Apply(dragEfc.get(), row->color);
}

void Face1aSprayItem::TouchUp(TouchEventData& touchEventData) {
    ClearTarget();
    BaseItem::TouchUp(touchEventData);
}

void Face1aSprayItem::CheckHitItem() {
    cast_.Cast(object().world(), GetPosition().xy(), hits_);
    for (const host::PhysicsHit& hit : hits_) {
        host::Object* object = hit.object.get();
        auto* zone = object ? object->getComponent<ItemComponentTrigger>() : nullptr;
        if (!zone || zone->type != ItemComponentTrigger::Type::Face) continue;
        if (!dynamic_cast<CharacterItem*>(zone->owner.get())) continue;
        // The same collider keeps its running time; only a different face restarts the count. The
        // first matching hit wins, so later hits are not looked at.
        if (targetObject.get() != hit.collider.get()) {
            targetObject = hit.collider;
            targetItem = zone->owner;
            stayTime = 0.0f;
        }
        return;
    }
    if (targetObject) ClearTarget();
}

void Face1aSprayItem::ClearTarget() {
    targetObject.reset();
    targetItem.reset();
    stayTime = 0.0f;
}
