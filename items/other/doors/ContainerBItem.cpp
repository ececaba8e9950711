/*
 * Switches a box between two looks found under the front mask. Init finds both before it restores
 * the saved state, because SetState hands them on to the display and the collider; a tap runs
 * through the same SetState.
 */
#include "items/other/doors/ContainerBItem.hpp"

#include "core/constants/AttributeName.hpp"
#include "core/save/JsonValue.hpp"
#include "items/framework/ColliderFromChild.hpp"
#include "items/framework/OpenCloseLooks.hpp"

void ContainerBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* mask = frontMask.get();
    open = mask ? mask->findChild("Open") : nullptr;
    close = mask ? mask->findChild("Close") : nullptr;
    if (archiveData) SetState(archiveData->state);
}

void ContainerBItem::SetState(int val) {
    // Any value other than 1 counts as open.
    const State next = val == static_cast<int>(State::Close) ? State::Close : State::Open;
    // state starts as Open, so restoring an open box changes nothing and keeps the model as it was
    // built.
    if (next == state) return;
    state = next;
    const bool isOpen = state == State::Open;
    SetPlatformEnabled(isOpen);
    OpenCloseLooks::Show(open.get(), close.get(), isOpen);
    ColliderFromChild::Take(coll.get(), (isOpen ? open : close).get(), true);
}

void ContainerBItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    SetState(static_cast<int>(state == State::Open ? State::Close : State::Open));
}

void ContainerBItem::PackData(JsonValue& obj) {
    BaseItem::PackData(obj);
    obj.Set(AttributeName::STATE, JsonValue(static_cast<int>(state)));
}
