/*
 * Tracks the body zones the probe overlaps and shows the owner of the current one on the screen.
 * The enter and exit callbacks keep triggers and target in step, CheckDisplayerState turns target
 * into a picture, and a touch down or up empties both.
 */
#include "items/medical/ultrasound/BMachineItem.hpp"

#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/medical/ultrasound/BMachineDisplayerItem.hpp"

void BMachineItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    ItemComponentTrigger* zone = collData.trigger.get();
    if (!zone || zone->type != ItemComponentTrigger::Type::Body) return;
    const BaseItem* owner = zone->owner.get();
    if (!owner || owner->ScriptType() != ItemScriptTypeConst::CHARACTER) return;
    const host::Handle<ItemComponentTrigger> handle(zone);
    // A zone reported twice is listed once, and the repeat does not make the screen draw a new
    // random picture.
    if (std::ranges::find(triggers, handle) != triggers.end()) return;
    triggers.push_back(handle);
    target = handle;
    CheckDisplayerState();
}

void BMachineItem::OnItemCompTriggerExit(const ColliderData& collData) {
    ItemComponentTrigger* zone = collData.trigger.get();
    if (!zone) return;
    std::erase(triggers, host::Handle<ItemComponentTrigger>(zone));
    // Leaving a zone that is not the target only shortens the list: after entering A then B,
    // leaving A keeps B shown, while leaving B first returns to A.
    if (target.get() != zone) return;
    // Back to the zone touched before, when the probe still lies on it.
    target = triggers.empty() ? host::Handle<ItemComponentTrigger>() : triggers.back();
    CheckDisplayerState();
}

void BMachineItem::TouchDown(TouchEventData& touchEventData) {
    LinkRopeItem::TouchDown(touchEventData);
    // The screen is not refreshed here; it changes at the next contact or at TouchUp.
    triggers.clear();
    target.reset();
}

void BMachineItem::TouchUp(TouchEventData& touchEventData) {
    LinkRopeItem::TouchUp(touchEventData);
    // Emptied after the base call, so contacts recorded during it do not survive, and the check
    // below then darkens the screen.
    triggers.clear();
    target.reset();
    CheckDisplayerState();
}

void BMachineItem::CheckDisplayerState() {
    BMachineDisplayerItem* screen = GetDisplayer();
    if (!screen) return;
    const ItemComponentTrigger* zone = target.get();
    if (!zone) {
        screen->ShowDisplayer(nullptr);
        return;
    }
    if (auto* patient = dynamic_cast<CharacterItem*>(zone->owner.get())) screen->ShowDisplayer(patient);
}

BMachineDisplayerItem* BMachineItem::GetDisplayer() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!displayer)
        displayer = dynamic_cast<BMachineDisplayerItem*>(
            ItemScene().GetItemByScriptType(ItemScriptTypeConst::B_MACHINE_DISPLAYER));
    return displayer.get();
}
