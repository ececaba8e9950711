/*
 * Replaces a plant with its next stage and restores its place, either in the old holder or on the
 * spot where it stood.
 */
#include "items/other/garden/GrowPlantItem.hpp"

#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {

constexpr ItemPop GROWTH_POP{{0.0f, 0.6f, -1.0f}, 1.0f, {0.0f, 0.4f, -1.0f}, 3.0f};

}  // namespace

bool GrowPlantItem::CanGrowUp() {
    const ItemData* row = itemData();
    // The row, its id list and a first entry must all exist; GrowUp relies on this when it reads
    // entry 0.
    return row && row->changeIds && !row->changeIds->empty();
}

BaseItem* GrowPlantItem::GrowUp() {
    if (!CanGrowUp()) return nullptr;
    // The change destroys this plant: everything read from it is taken before.
    const host::Handle<BaseItem> parent = parentItem;
    const AttachType oldAttachType = attachType;
    const DepthType oldDepthType = depthSystem ? depthSystem->depthType : DepthType::Behind;
    const host::Vec3 at = GetPosition();
    const std::string nextId = (*itemData()->changeIds)[0];
    BaseItem* grown = ItemScene().ChangeItem(this, nextId);
    if (!grown) return nullptr;
    if (parent) {
        // The old depth and attach types put the new stage back the way the old one was held, and
        // the holder's own AttachItem records it.
        parent.get()->AttachItem(grown, oldDepthType, oldAttachType, true);
    } else {
        grown->DropDown(at, true);
    }
    if (grown->depthSystem) grown->depthSystem->SortBaseNode();
    GROWTH_POP.Show(at);
    return grown;
}
