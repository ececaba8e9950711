// The base item's contacts while dragged, sorted into item models, trigger zones and platform areas, their
// order for drop resolution, and the drop predicates and hooks with their base answers.
#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

namespace {

// A null object gives null, so the callers can pass a parent handle that has already gone and need
// to test only the result.
BaseItem* ItemOn(host::Object* object) {
    return object ? object->getComponent<BaseItem>() : nullptr;
}

// An entry whose collider has gone counts as z 0, so it sorts behind negative z and ahead of
// positive z instead of failing.
float WorldZ(const ColliderData& entry) {
    const host::BoxCollider* box = entry.coll.get();
    return box ? box->object().position().z : 0.0f;
}

}  // namespace

// The other side's layer picks the list. Each branch rejects duplicates before it records the
// contact, and all but the storage box branch then call hooks, so a contact the host reports twice
// fires them once.
void BaseItem::ContactEnter(const host::Contact& collision) {
    // The host also reports the contacts of the item's own zones and children: only the model's count.
    if (!isDrag || !collision.collider || collision.collider != coll) return;
    host::BoxCollider* other = collision.other.get();
    if (!other) return;
    switch (collision.otherLayer) {
        case LayerConst::ITEM: {
            BaseItem* item = ItemOn(collision.otherParent.get());
            // This list is keyed by item: a second collider of an item already listed adds
            // nothing, and the entry stays under the collider that came first. ContactExit looks
            // up by collider, so only that first one removes it.
            if (!item || item == this || ContainerItemColl(item, nullptr, nullptr, itemColls)) return;
            itemColls.emplace_back(other, item);
            // The hook receives a reference into itemColls, so an override that adds to or clears
            // the list must copy what it needs beforehand.
            OnItemTriggerEnter(itemColls.back());
            item->OnOtherItemTriggerEnter(this);
            return;
        }
        case LayerConst::PLATFORM_CHECK_AREA: {
            // An area lies under "Model", which lies under its item.
            host::Object* modelObject = collision.otherParent.get();
            BaseItem* item = ItemOn(modelObject ? modelObject->parent() : nullptr);
            // Here the key is the collider, not the item, so one item with two platform areas gets
            // two entries, each leaving on its own exit.
            if (!item || item == this || ContainerItemColl(nullptr, nullptr, other, platformColls)) return;
            platformColls.emplace_back(other, item);
            OnPlatformCheckAreaTriggerEnter(platformColls.back());
            return;
        }
        case LayerConst::ITEM_COMPONENT: {
            host::Object* zoneObject = collision.otherObject.get();
            ItemComponentTrigger* trigger =
                zoneObject ? zoneObject->getComponent<ItemComponentTrigger>() : nullptr;
            // An item's own zones never count as contacts, and a zone is listed once however many
            // colliders report it.
            if (!trigger || trigger->owner == this ||
                ContainerItemColl(nullptr, trigger, nullptr, itemCompColls)) {
                return;
            }
            itemCompColls.emplace_back(other, trigger);
            // The handler may change the list: the hook gets its own copy of the entry.
            const ColliderData entry = itemCompColls.back();
            // The zone's handler is optional and runs first; the item's hook follows whether or
            // not a handler is set.
            if (trigger->OnEnterCollision) trigger->OnEnterCollision(this, trigger);
            OnItemCompTriggerEnter(entry);
            return;
        }
        case LayerConst::STORAGE_BOX:
            // Only characters keep storage box contacts. They are stored as bare collider handles,
            // and no hook is called for them.
            if (ScriptType() != ItemScriptTypeConst::CHARACTER) return;
            if (std::find(storageBoxColls.begin(), storageBoxColls.end(), collision.other) ==
                storageBoxColls.end()) {
                storageBoxColls.push_back(collision.other);
            }
            return;
        default:
            return;
    }
}

// Exits are handled only while isDrag is set, like entries. A contact still listed when dragging
// ends is not removed here later, so the lists have to be emptied separately, as ClearColls does.
void BaseItem::ContactExit(const host::Contact& collision) {
    if (!isDrag || !collision.collider || collision.collider != coll) return;
    // The other collider may be gone by now; its entry is found by the handle it was kept under.
    const host::BoxCollider* other = collision.other.get();
    switch (collision.otherLayer) {
        case LayerConst::ITEM: {
            const ColliderData entry = RemoveColl(itemColls, other);
            // An entry with neither handle means nothing was listed for this collider, or that
            // collider and item are both gone. Either way there is nobody to notify; in the second
            // case the dead entry has still been removed.
            if (!entry.coll && !entry.item) return;
            OnItemTriggerExit(entry);
            if (BaseItem* item = entry.item.get()) item->OnOtherItemTriggerExit(this);
            return;
        }
        case LayerConst::PLATFORM_CHECK_AREA: {
            const ColliderData entry = RemoveColl(platformColls, other);
            if (entry.coll || entry.item) OnPlatformCheckAreaTriggerExit(entry);
            return;
        }
        case LayerConst::ITEM_COMPONENT: {
            const ColliderData entry = RemoveColl(itemCompColls, other);
            if (!entry.coll && !entry.trigger) return;
            if (ItemComponentTrigger* trigger = entry.trigger.get()) {
                if (trigger->OnExitCollision) trigger->OnExitCollision(this, trigger);
            }
            OnItemCompTriggerExit(entry);
            return;
        }
        case LayerConst::STORAGE_BOX:
            std::erase(storageBoxColls, collision.other);
            return;
        default:
            return;
    }
}

// The enter hooks run after the contact is recorded and the exit hooks after it is removed, so an
// override that reads the lists on exit no longer finds the entry it is told about.
void BaseItem::OnItemTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnOtherItemTriggerEnter(BaseItem* item) {}
void BaseItem::OnPlatformCheckAreaTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnItemCompTriggerEnter(const ColliderData& collData) {}
void BaseItem::OnItemTriggerExit(const ColliderData& collData) {}
void BaseItem::OnOtherItemTriggerExit(BaseItem* item) {}
void BaseItem::OnPlatformCheckAreaTriggerExit(const ColliderData& collData) {}
void BaseItem::OnItemCompTriggerExit(const ColliderData& collData) {}

// Only the first non-null key is compared, in the order item, trigger, collider; the rest are
// ignored. Callers therefore pass exactly one, and three nulls answer false.
bool BaseItem::ContainerItemColl(const BaseItem* item, const ItemComponentTrigger* trigger,
                                 const host::BoxCollider* collider, const std::vector<ColliderData>& list) {
    if (item)
        return std::any_of(list.begin(), list.end(), [&](const ColliderData& e) { return e.item == item; });
    if (trigger) {
        return std::any_of(list.begin(), list.end(),
                           [&](const ColliderData& e) { return e.trigger == trigger; });
    }
    if (collider) {
        return std::any_of(list.begin(), list.end(),
                           [&](const ColliderData& e) { return e.coll == collider; });
    }
    return false;
}

// Removes at most one entry per call and returns it, or an empty entry if none matches. With a
// null collider and a list of live, dead, dead, the first dead entry goes and the second waits for
// another call.
ColliderData BaseItem::RemoveColl(std::vector<ColliderData>& list, const host::BoxCollider* collider) {
    auto found = std::find_if(list.begin(), list.end(), [&](const ColliderData& e) {
        // A collider destroyed meanwhile reads as null; so does its entry's handle.
        return collider ? e.coll == collider : !e.coll;
    });
    if (found == list.end()) return {};
    // Copied before the erase, which would leave the iterator invalid.
    ColliderData entry = *found;
    list.erase(found);
    return entry;
}

// Item and platform contacts are dropped without their exit hooks. Zones still get
// OnExitCollision, so each can undo what its enter handler did, but OnItemCompTriggerExit is not
// called.
void BaseItem::ClearColls() {
    itemColls.clear();
    platformColls.clear();
    storageBoxColls.clear();
    // An exit handler may reach back into this item: the list is emptied before the handlers run.
    std::vector<ColliderData> zones;
    zones.swap(itemCompColls);
    for (const ColliderData& entry : zones) {
        ItemComponentTrigger* trigger = entry.trigger.get();
        if (trigger && trigger->OnExitCollision) trigger->OnExitCollision(this, trigger);
    }
}

// One flagged row on the item or any of its holders is enough; an item without a row is passed
// over and the walk goes on upward.
bool BaseItem::CollNeedFront() const {
    for (const BaseItem* at = this; at; at = at->parentItem.get()) {
        const ItemData* row = at->itemData();
        if (row && row->collForceFront) return true;
    }
    return false;
}

// For example, live items at z 2 and z -1, a forced-front item at z 5 and an entry whose item is
// gone end up as 5, -1, 2, gone.
void BaseItem::SortCollList(std::vector<ColliderData>& list) {
    // Forced-front contacts first, then front-most (smallest z) first; a stable sort keeps equal keys in
    // their order. Entries whose item is gone keep their place relative to one another at the end.
    std::stable_sort(list.begin(), list.end(), [](const ColliderData& a, const ColliderData& b) {
        const BaseItem* itemA = a.item.get();
        const BaseItem* itemB = b.item.get();
        // Two gone entries compare false both ways and so count as equal, which keeps the ordering
        // consistent as the sort requires.
        if (!itemA || !itemB) return itemA && !itemB;
        const bool frontA = itemA->CollNeedFront();
        const bool frontB = itemB->CollNeedFront();
        if (frontA != frontB) return frontA;
        return WorldZ(a) < WorldZ(b);
    });
}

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

// One child that may not be destroyed protects its holder too: with canDestroy set here but not on
// a cup it carries, the answer is false.
bool BaseItem::CanDestory() const {
    const ItemData* row = itemData();
    return row && row->canDestroy && !ChildsContainDontDestory();
}

bool BaseItem::ChildsContainDontDestory() const {
    // A child without a row counts as not destroyable, while an item with no children blocks
    // nothing.
    for (const BaseItem* child : GetAllChilds()) {
        const ItemData* row = child->itemData();
        if (!row || !row->canDestroy) return true;
    }
    return false;
}

bool BaseItem::CanEat() {
    return itemData() && itemData()->canEat;
}

// Nothing changes in this item here: the event carries only its index, and the argument is not
// used.
void BaseItem::BeEaten(BaseItem* item) {
    // The scene removes the item.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
}

bool BaseItem::CanEatThings() {
    return false;
}
void BaseItem::EatThings(BaseItem* eatItem) {}

// The CanPlaceIn methods read this item's own row, and a missing row means no. The CanPut methods
// are separate questions that the base answers with no, whatever the row says.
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
    // An item with a character among its children can't be held, even if its row allows holding.
    return itemData() && itemData()->canHold && !ChildsContainCharacter();
}
bool BaseItem::CanPutHand() {
    return false;
}
