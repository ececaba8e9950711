#pragma once
// One contact of a dragged item: the collider touched and the item it belongs to (a trigger zone's owner
// for a zone). Every part is a weak handle: a contact whose item has gone reads as absent.
#include "host/core/handle.hpp"
#include "host/physics/box_collider.hpp"

class BaseItem;
class ItemComponentTrigger;

class ColliderData {
  public:
    host::Handle<host::BoxCollider> coll;
    host::Handle<BaseItem> item;
    host::Handle<ItemComponentTrigger> trigger;

    ColliderData() = default;
    ColliderData(host::BoxCollider* coll, BaseItem* item);
    // item = the zone's owner.
    ColliderData(host::BoxCollider* coll, ItemComponentTrigger* trigger);
};
