/*
 * Finds waiting entries by the item they refer to, and moves a finished item from its machine into
 * a newly made box.
 */
#include "items/place/shop/WaitPackList.hpp"

#include <algorithm>

#include "items/framework/IItemScene.hpp"

bool WaitPackList::Contains(const std::vector<WaitPackItem>& list, const BaseItem* item) {
    return std::ranges::any_of(list, [item](const WaitPackItem& entry) { return entry.item.get() == item; });
}

void WaitPackList::Forget(std::vector<WaitPackItem>& list, const BaseItem* item) {
    auto found =
        std::ranges::find_if(list, [item](const WaitPackItem& entry) { return entry.item.get() == item; });
    if (found != list.end()) list.erase(found);
}

bool WaitPackList::PackInto(BaseItem& machine, BaseItem& item, const std::string& boxId, const ItemPop& pop) {
    const host::Vec3 at = item.GetPosition();
    // The box is made before the machine lets go, so a failure here leaves the item attached as it
    // was.
    BaseItem* box = machine.ItemScene().CreateItem(boxId, at.xy(), 0);
    if (!box) return false;
    machine.ReleaseAttachItem(&item);
    box->AttachItem(&item, DepthType::Back, BaseItem::AttachType::Pack, false);
    // Dropped only after the item is attached, so the box falls with its contents.
    box->DropDown(at, true);
    pop.Show(box->GetPosition());
    return true;
}
