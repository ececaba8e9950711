/*
 * Keeps a list of the packable pills lying on the packer, each with its own waiting time, and
 * steps it every frame. Attaching adds a pill, releasing forgets it, and a wait of PACK_TIME hands
 * it to Pack, which swaps it for its package.
 */
#include "items/medical/pharmacy/MedicinePackerItem.hpp"

#include "core/constants/ItemTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/place/shop/WaitPackList.hpp"

namespace {
constexpr ItemPop kPackPop{{0.0f, 0.1f, -0.0004f}, 1.0f, {0.0f, 0.1f, -0.0004f}, 3.0f};

// A pill that names its package.
bool IsPackablePill(const BaseItem& item) {
    const ItemData* row = item.itemData();
    return row && row->type == ItemTypeConst::PILL && row->createIds && !row->createIds->empty();
}
}  // namespace

bool MedicinePackerItem::IsContainsItem(const BaseItem* item) const {
    return WaitPackList::Contains(waitPackItems, item);
}

bool MedicinePackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                    bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // A pill attached again while it is listed keeps its entry, so its wait goes on instead of
    // starting over at 0.
    if (IsPackablePill(*item) && !IsContainsItem(item)) waitPackItems.emplace_back(item, 0.0f);
    return true;
}

void MedicinePackerItem::ReleaseAttachItem(BaseItem* item) {
    // Forgotten before the base lets go, so a pill lifted early is not packed.
    WaitPackList::Forget(waitPackItems, item);
    BaseItem::ReleaseAttachItem(item);
}

void MedicinePackerItem::AfterFrameStep() {
    if (waitPackItems.empty()) return;
    WaitPackList::Step(waitPackItems, object().world().time().deltaTime, PACK_TIME,
                       [this](BaseItem& pill) { Pack(pill); });
}

void MedicinePackerItem::Pack(BaseItem& pill) {
    // Listed pills name their package; a row changed since is forgotten without packing.
    if (!IsPackablePill(pill)) return;
    WaitPackList::PackInto(*this, pill, pill.itemData()->createIds->front(), kPackPop);
}
