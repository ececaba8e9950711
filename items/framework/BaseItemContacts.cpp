// The base item's contacts and drop predicates. Gathering contacts while dragged and the drop resolution
// itself are filled in by the contact work; the predicates and hooks here are the base answers.
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "items/framework/BaseItem.hpp"

void BaseItem::ContactEnter(const host::Contact& collision) {}
void BaseItem::ContactExit(const host::Contact& collision) {}

void BaseItem::OnItemTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnOtherItemTriggerEnter(BaseItem* item) {}
void BaseItem::OnPlatformCheckAreaTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnItemCompTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnItemTriggerExit(const ColliderData& collData) {}
void BaseItem::OnOtherItemTriggerExit(BaseItem* item) {}
void BaseItem::OnPlatformCheckAreaTriggerExit(const ColliderData& collData) {}
void BaseItem::OnItemCompTriggerExit(const ColliderData& collData) {}

void BaseItem::CheckColls() {}
void BaseItem::SortCollList(std::vector<ColliderData>& list) {}
bool BaseItem::ScriptCheckCollsStart() {
    return false;
}
bool BaseItem::ScriptCheckCollsEnd() {
    return false;
}

bool BaseItem::CanDestroyItem(BaseItem* item) {
    return false;
}
void BaseItem::PlayDestroyShakeAnim() {}
host::Transform* BaseItem::GetDestroyPoint() {
    return GetMarker("DestroyPoint", " 未配置DestroyPoint");
}

bool BaseItem::CanEat() {
    return itemData() && itemData()->canEat;
}

void BaseItem::BeEaten(BaseItem* item) {
    // The scene removes the item.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
}

bool BaseItem::CanEatThings() {
    return false;
}
void BaseItem::EatThings(BaseItem* eatItem) {}

bool BaseItem::CanPlaceInHead() {
    return itemData() && itemData()->canPutHead;
}
bool BaseItem::CanPutHead(BaseItem* item) {
    return false;
}
bool BaseItem::CanPlaceInFace() {
    return itemData() && itemData()->canPutFace;
}
bool BaseItem::CanPutFace() {
    return false;
}
bool BaseItem::CanPlaceInBody() {
    return itemData() && itemData()->canPutBody;
}
bool BaseItem::CanPutBody() {
    return false;
}
bool BaseItem::CanPlaceInHand() {
    return itemData() && itemData()->canPutHand;
}
bool BaseItem::CanHoldInHand() {
    return itemData() && itemData()->canHold && !ChildsContainCharacter();
}
bool BaseItem::CanPutHand() {
    return false;
}
