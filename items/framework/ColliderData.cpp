/*
 * Records a contact either from an item directly or from a trigger zone, whose owner is looked up
 * at construction; a null zone leaves the item absent.
 */
#include "items/framework/ColliderData.hpp"

#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

ColliderData::ColliderData(host::BoxCollider* coll, BaseItem* item) : coll(coll), item(item) {}

ColliderData::ColliderData(host::BoxCollider* coll, ItemComponentTrigger* trigger)
    : coll(coll), item(trigger ? trigger->owner : host::Handle<BaseItem>()), trigger(trigger) {}
