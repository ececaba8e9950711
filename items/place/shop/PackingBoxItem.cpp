/*
 * A tap either unpacks the box's children or swaps the box for an item picked at random from its
 * row, and the pop shows only if one of the two was done. AttachItem and ReleaseAttachItem mirror
 * each other: a packed item is hidden on the way in and shown on the way out, so Unpack frees each
 * item through this class before dropping it.
 */
#include "items/place/shop/PackingBoxItem.hpp"

#include "core/events/BaseEvent.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

void PackingBoxItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    if (!row) return;
    const host::Vec3 at = GetPosition();
    // Taken before a change replaces this box.
    ItemPop pop{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.4f, -0.0004f}, 3.0f};
    const std::string effect = row->effect.empty() ? std::string(EffectConst::EXPLODE_1) : row->effect;
    pop.explodeEffect = effect;
    // Contents come first: a box with both children and changeIds is only unpacked.
    if (!childItems.empty()) {
        Unpack(at);
    } else if (!row->changeIds || row->changeIds->empty() || !Change(at)) {
        return;
    }
    pop.Show(at);
}

void PackingBoxItem::Unpack(host::Vec3 at) {
    // From the last index down, so an entry that leaves childItems on release does not shift those
    // still to be visited.
    for (std::size_t i = childItems.size(); i-- > 0;) {
        BaseItem* item = childItems[i].get();
        if (!item) continue;
        ReleaseAttachItem(item);
        // The size an item is made with, as the item factory gives it, facing kept.
        const ItemData* itemRow = item->itemData();
        const float scale = itemRow ? itemRow->scale : 1.0f;
        item->SetLocalScale(host::Vec3{scale, scale, scale});
        item->SetPosition(at.x, at.y, at.z);
        item->DropDown(at, true);
    }
    // Fired after the loop, when the contents have been released from the box that goes.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, Index()));
}

bool PackingBoxItem::Change(host::Vec3 at) {
    // Relies on QuicklyTouch having checked that the row exists and the list is neither null nor
    // empty.
    const std::vector<std::string>& ids = *itemData()->changeIds;
    const std::string id =
        ids[static_cast<std::size_t>(host::random().range(0, static_cast<int>(ids.size())))];
    BaseItem* changed = ItemScene().ChangeItem(this, id);
    if (!changed) return false;
    changed->DropDown(at, true);
    if (changed->depthSystem) changed->depthSystem->SortBaseNode();
    return true;
}

bool PackingBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    if (attached && attachType == AttachType::Pack) item->SetVisible(false);
    return attached;
}

void PackingBoxItem::ReleaseAttachItem(BaseItem* item) {
    // attachType is read before the base call, so the test does not depend on what the release
    // does to it.
    if (item && item->attachType == AttachType::Pack) item->SetVisible(true);
    BaseItem::ReleaseAttachItem(item);
}
