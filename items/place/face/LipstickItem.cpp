/*
 * Measures how long the dragged item stays in a character's mouth zone and then swaps that
 * character's mouth. Entering a zone records the zone and the character, the frame step adds up
 * the time and applies the change, and leaving that zone or ending the touch forgets the target.
 */
#include "items/place/face/LipstickItem.hpp"

#include "core/audio/AudioManager.hpp"
#include "core/constants/AudioConst.hpp"
#include "core/constants/EffectConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {

constexpr float PAINT_TIME = 0.5f;
constexpr float DRAG_EFFECT_Z = -0.0004f;
constexpr host::Vec3 BLINK_OFFSET{0.0f, 1.8f, -0.001f};
constexpr float BLINK_TIME = 3.0f;

}  // namespace

void LipstickItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void LipstickItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    CharacterItem* character = targetItem.get();
    if (!isDrag || !character) return;
    stayTimer += object().world().time().deltaTime;
    if (stayTimer < PAINT_TIME) return;
    // The timer restarts before the checks below, so a character who already has this mouth is
    // looked at again only after another half second, and the sound and effect do not repeat
    // meanwhile.
    stayTimer = 0.0f;
    const ItemData* row = itemData();
    int mouth = 0;
    if (!row || !ScriptParams::Parse(row->scriptParams, mouth) || character->GetMouthId() == mouth) return;
    character->ChangeMouth(mouth);
    AudioManager::Instance().PlaySound(AudioConst::BLINK, 0);
    ItemPop::ShowEffect(EffectConst::BLINK_1, character->GetPosition() + BLINK_OFFSET, BLINK_TIME);
}

void LipstickItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* zone = collData.trigger.get();
    auto* character = dynamic_cast<CharacterItem*>(collData.item.get());
    if (!zone || zone->type != ItemComponentTrigger::Type::Mouth || !character) return;
    targetTrigger = zone;
    targetItem = character;
    stayTimer = 0.0f;
    BaseItem::PlayDragEffect(DRAG_EFFECT_Z, 0);
    BaseItem::PlayDragSound();
}

void LipstickItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // Only the zone recorded last ends the painting: if a second mouth zone was entered before the
    // first was left, leaving the first changes nothing.
    if (!collData.trigger || collData.trigger.get() != targetTrigger.get()) return;
    ResetTarget();
    StopDragSound();
    StopDragEffect();
}

void LipstickItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    ResetTarget();
}

void LipstickItem::ResetTarget() {
    if (!targetItem && !targetTrigger) return;
    targetItem.reset();
    targetTrigger.reset();
}
