/*
 * Refills the box after a reset, a removal or a release; each leads to CreateItem, which does
 * nothing while a live child is still held.
 */
#include "items/framework/CreateItemBoxItem.hpp"

#include <algorithm>

#include "items/framework/CreatePoint.hpp"
#include "items/framework/ProductMaker.hpp"

void CreateItemBoxItem::ResetState() {
    BaseItem::ResetState();
    CreateItem(false);
}

void CreateItemBoxItem::RemoveCreateItem(BaseItem* item) {
    // The base handles the departure first, because CreateItem decides by what childItems holds at
    // that moment.
    BaseItem::RemoveCreateItem(item);
    CreateItem(true);
}

void CreateItemBoxItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    CreateItem(true);
}

void CreateItemBoxItem::CreateItem(bool needSort) {
    const ItemData* row = itemData();
    // A box on its way out (its contents removed before it) makes nothing that would outlive it.
    if (!row || !archiveData || isDestroy || object().destroying()) return;
    // Handles whose item has gone read as null and do not count, so a list of nothing but dead
    // entries still lets a new item be made.
    const bool holdsOne =
        std::any_of(childItems.begin(), childItems.end(),
                    [](const host::Handle<BaseItem>& child) { return child.get() != nullptr; });
    if (holdsOne) return;
    if (!ProductMaker::CanMake(*this)) return;
    const std::string* id = CreatePoint::RandomId(row);
    BaseItem* item = id ? ProductMaker::Create(*this, *id) : nullptr;
    if (!item) return;
    AttachItem(item, static_cast<DepthType>(row->placeSortType), CreatePoint::PlaceAttachType(*row), true);
    item->ResetAngle();
    // The sort starts from the root of the item's depth tree and does nothing for a node in no
    // tree.
    if (needSort && item->depthSystem) item->depthSystem->SortBaseNode();
}
