#include "items/framework/CreateItemBoxItem.hpp"

#include <algorithm>

#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"

void CreateItemBoxItem::ResetState() {
    BaseItem::ResetState();
    CreateItem(false);
}

void CreateItemBoxItem::RemoveCreateItem(BaseItem* item) {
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
    const bool holdsOne =
        std::any_of(childItems.begin(), childItems.end(),
                    [](const host::Handle<BaseItem>& child) { return child.get() != nullptr; });
    if (holdsOne) return;
    if (static_cast<int>(archiveData->createIndexs.size()) >= row->createAmount) return;
    const std::string* id = CreatePoint::RandomId(row);
    if (!id) return;
    const host::Vec3 point = CreatePoint::Position(*this);
    BaseItem* item = ItemScene().CreateItem(*id, point.xy(), 0);
    if (!item) return;
    AttachItem(item, static_cast<DepthType>(row->placeSortType), CreatePoint::PlaceAttachType(*row), true);
    item->ResetAngle();
    if (needSort && item->depthSystem) item->depthSystem->SortBaseNode();
    AddCreateItem(item);
}
