/*
 * Narrows physics contacts down to items and passes them, with this zone, to the stored handlers.
 * Enter and exit go through the same tests: the zone's type, a handler being set, and ItemModelOf.
 */
#include "items/framework/ItemComponentTrigger.hpp"

#include "core/constants/LayerConst.hpp"
#include "items/framework/BaseItem.hpp"

void ItemComponentTrigger::Init(BaseItem* zoneOwner, Type componentType, EnterCollision onEnterColl,
                                ExitCollision onExitColl, AttachItem onAttachItem) {
    owner = zoneOwner;
    type = componentType;
    OnEnterCollision = std::move(onEnterColl);
    OnExitCollision = std::move(onExitColl);
    OnAttachItem = std::move(onAttachItem);
}

BaseItem* ItemComponentTrigger::ItemModelOf(const host::Contact& collision) const {
    if (collision.otherLayer != LayerConst::ITEM) return nullptr;
    // The item is looked for on the parent of the touching object, not on that object; a parent
    // without a BaseItem counts as no item.
    host::Object* parent = collision.otherParent.get();
    BaseItem* item = parent ? parent->getComponent<BaseItem>() : nullptr;
    // A zone never reports its own owner's model.
    return item == owner.get() ? nullptr : item;
}

void ItemComponentTrigger::ContactEnter(const host::Contact& collision) {
    // Calling an empty std::function throws, so a zone without this handler stops here.
    if (!WatchesItemModels() || !OnEnterCollision) return;
    if (BaseItem* item = ItemModelOf(collision)) OnEnterCollision(item, this);
}

void ItemComponentTrigger::ContactExit(const host::Contact& collision) {
    if (!WatchesItemModels() || !OnExitCollision) return;
    if (BaseItem* item = ItemModelOf(collision)) OnExitCollision(item, this);
}
