/*
 * While the dye is dragged, a head in reach becomes the target, and its hair colour at that moment
 * is stored as the start of the blend. Each frame's colour is worked out from that start and the
 * time on the head, not from the previous frame's result, so rounding does not build up. Release
 * clears the target and the time but leaves the last colour on the character.
 */
#include "items/place/hair/HairDyeItem.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/world.hpp"
#include "items/framework/DragEffectTint.hpp"
#include "items/framework/TouchEventData.hpp"

namespace {

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float t) {
    // Cut towards zero, as a whole channel value.
    return static_cast<std::uint8_t>(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

void HairDyeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void HairDyeItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (isDrag) CheckHitItem();
    CharacterItem* character = targetItem.get();
    const ItemData* row = itemData();
    // The time is tested before this frame is added, so the frame that passes the limit still
    // runs: from 2.99 s a step of 0.02 gives 3.01, t is capped at 1 and the row's exact colour is
    // set.
    if (!character || !row || stayTime > DYE_TIME) return;
    stayTime += object().world().time().deltaTime;
    const float t = std::min(stayTime / DYE_TIME, 1.0f);
    newColor.r = Blend(originalColor.r, row->color.r, t);
    newColor.g = Blend(originalColor.g, row->color.g, t);
    newColor.b = Blend(originalColor.b, row->color.b, t);
    character->SetHairColor({newColor.r, newColor.g, newColor.b, 255});
}

void HairDyeItem::PlayDragEffect(float z, int sortType) {
    BaseItem::PlayDragEffect(z, sortType);
    if (const ItemData* row = itemData()) DragEffectTint::Apply(dragEfc.get(), row->color);
}

void HairDyeItem::TouchUp(TouchEventData& touchEventData) {
    ClearTarget();
    BaseItem::TouchUp(touchEventData);
}

void HairDyeItem::CheckHitItem() {
    ItemComponentTrigger* head = headCast_.Find(*this);
    host::BoxCollider* coll = head ? head->object().getComponent<host::BoxCollider>() : nullptr;
    if (!head || !coll) {
        if (targetObject) ClearTarget();
        return;
    }
    // Staying on the same head must leave originalColor and stayTime alone, or the blend would
    // start again every frame.
    if (targetObject.get() == coll) return;
    auto* character = dynamic_cast<CharacterItem*>(head->owner.get());
    if (!character) return;
    targetObject = coll;
    targetItem = character;
    originalColor = character->GetHairColor();
    stayTime = 0.0f;
}

void HairDyeItem::ClearTarget() {
    targetObject.reset();
    targetItem.reset();
    stayTime = 0.0f;
}
