/*
 * Switches the mask between two looks by who holds it. A touch forces the held look, while a
 * release or a reset lets CheckState choose from parentItem.
 */
#include "items/other/face/FaceMaskItem.hpp"

#include "core/util/VelTransform.hpp"
#include "items/characters/CharacterItem.hpp"

void FaceMaskItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void FaceMaskItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void FaceMaskItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    SetState(static_cast<int>(State::State2));
}

void FaceMaskItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    // CheckState reads parentItem, so it has to follow the base's handling of the release.
    CheckState();
}

void FaceMaskItem::SetState(int val) {
    if (val == static_cast<int>(state)) return;
    state = static_cast<State>(val);
    const bool worn = state == State::State2;
    host::Transform* modelTrans = model.get();
    if (!modelTrans) return;
    // Only the renderer is switched off, not the whole object, because "DragModel" is a child of
    // it and would vanish too.
    if (auto* sprite = modelTrans->getComponent<host::SpriteRenderer>()) sprite->setEnabled(!worn);
    VelTransform::SetObjectActive(modelTrans->findChild("DragModel"), worn);
}

void FaceMaskItem::CheckState() {
    const bool worn = dynamic_cast<CharacterItem*>(parentItem.get()) != nullptr;
    SetState(static_cast<int>(worn ? State::State2 : State::State1));
}
