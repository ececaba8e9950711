/*
 * Queues items as they are attached and wraps each one once its wait is over. AttachItem fills the
 * waiting list, ReleaseAttachItem takes items out, and AfterFrameStep advances the waits and calls
 * Pack for those due. The zone is tested only on attaching, against the item's x position.
 */
#include "items/place/shop/PackerItem.hpp"

#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"
#include "items/place/shop/WaitPackList.hpp"

namespace {
constexpr ItemPop kPackPop{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.4f, -0.0004f}, 3.0f};

bool HasIds(const std::optional<std::vector<std::string>>& ids) {
    return ids && !ids->empty();
}

// One of the ids, each equally likely; the list is not empty.
const std::string& RandomOf(const std::vector<std::string>& ids) {
    // The upper end is exclusive, so the index stays below the size; an empty list would have no
    // valid index.
    return ids[static_cast<std::size_t>(host::random().range(0, static_cast<int>(ids.size())))];
}
}  // namespace

void PackerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    packPoint = modelTrans ? modelTrans->findChild("PackPoint") : nullptr;
    // The width is read only when there is a point, since without one InPackZone accepts
    // everything.
    if (packPoint && row && !ScriptParams::Parse(row->scriptParams, range)) {
        // A zone without a readable width takes only items right over the point.
        Trace::LogError("打包机打包范围配置错误 " + row->id + " " + row->scriptParams, &object());
        range = 0.0f;
    }
    if (row && !HasIds(row->createIds)) Trace::LogError("打包机未配置包装盒物件" + row->id, &object());
}

bool PackerItem::IsContainsItem(const BaseItem* item) const {
    return WaitPackList::Contains(waitPackItems, item);
}

bool PackerItem::InPackZone(const BaseItem& item) const {
    const host::Transform* point = packPoint.get();
    if (!point) return true;
    const float x = item.GetPosition().x;
    const float centre = point->position().x;
    // Both edges belong to the zone: a point at x 2 with a range of 0.5 takes 1.5 to 2.5.
    return x >= centre - range && x <= centre + range;
}

bool PackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    // A packing box is attached but never queued, or a finished box would be wrapped again. The
    // item is dereferenced only after the base has accepted it.
    if (!attached || item->ScriptType() == ItemScriptTypeConst::PACKING_BOX) return attached;
    // An item already waiting is not added twice and keeps the time it has gathered.
    if (InPackZone(*item) && !IsContainsItem(item)) waitPackItems.emplace_back(item, 0.0f);
    return attached;
}

void PackerItem::ReleaseAttachItem(BaseItem* item) {
    // An item that leaves must drop out of the list too, or it would still be packed after being
    // taken off.
    WaitPackList::Forget(waitPackItems, item);
    BaseItem::ReleaseAttachItem(item);
}

void PackerItem::AfterFrameStep() {
    const ItemData* row = itemData();
    // Pack relies on this check: it reads the row and its createIds without testing them again.
    // Without box ids the items just stay queued.
    if (!row || !HasIds(row->createIds) || waitPackItems.empty()) return;
    WaitPackList::Step(waitPackItems, object().world().time().deltaTime, PACK_TIME,
                       [this](BaseItem& item) { Pack(item); });
}

void PackerItem::Pack(BaseItem& item) {
    const ItemData* itemRow = item.itemData();
    // Both choices refer to lists held by the rows, so the reference returned by RandomOf points
    // into a row and not into a temporary copy.
    const std::string& boxId =
        RandomOf(itemRow && HasIds(itemRow->packIds) ? *itemRow->packIds : *itemData()->createIds);
    WaitPackList::PackInto(*this, item, boxId, kPackPop);
}
