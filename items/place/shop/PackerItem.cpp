#include "items/place/shop/PackerItem.hpp"

#include <algorithm>
#include <string>

#include "core/base/Trace.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/framework/ScriptParams.hpp"

namespace {
constexpr ItemPop kPackPop{{0.0f, 0.4f, -0.0004f}, 1.0f, {0.0f, 0.4f, -0.0004f}, 3.0f};

bool HasIds(const std::optional<std::vector<std::string>>& ids) {
    return ids && !ids->empty();
}

// One of the ids, each equally likely; the list is not empty.
const std::string& RandomOf(const std::vector<std::string>& ids) {
    return ids[static_cast<std::size_t>(host::random().range(0, static_cast<int>(ids.size())))];
}
}  // namespace

void PackerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const ItemData* row = itemData();
    host::Transform* modelTrans = model.get();
    packPoint = modelTrans ? modelTrans->findChild("PackPoint") : nullptr;
    if (packPoint && row && !ScriptParams::Parse(row->scriptParams, range)) {
        // A zone without a readable width takes only items right over the point.
        Trace::LogError("打包机打包范围配置错误 " + row->id + " " + row->scriptParams, &object());
        range = 0.0f;
    }
    if (row && !HasIds(row->createIds)) Trace::LogError("打包机未配置包装盒物件" + row->id, &object());
}

bool PackerItem::IsContainsItem(const BaseItem* item) const {
    return std::ranges::any_of(waitPackItems,
                               [item](const WaitPackItem& entry) { return entry.item.get() == item; });
}

bool PackerItem::InPackZone(const BaseItem& item) const {
    const host::Transform* point = packPoint.get();
    if (!point) return true;
    const float x = item.GetPosition().x;
    const float centre = point->position().x;
    return x >= centre - range && x <= centre + range;
}

bool PackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    if (!attached || item->ScriptType() == ItemScriptTypeConst::PACKING_BOX) return attached;
    if (InPackZone(*item) && !IsContainsItem(item)) waitPackItems.emplace_back(item, 0.0f);
    return attached;
}

void PackerItem::ReleaseAttachItem(BaseItem* item) {
    auto found = std::ranges::find_if(waitPackItems,
                                      [item](const WaitPackItem& entry) { return entry.item.get() == item; });
    if (found != waitPackItems.end()) waitPackItems.erase(found);
    BaseItem::ReleaseAttachItem(item);
}

void PackerItem::AfterFrameStep() {
    const ItemData* row = itemData();
    if (!row || !HasIds(row->createIds) || waitPackItems.empty()) return;
    const float dt = object().world().time().deltaTime;
    // Last to first: packing an entry removes it and leaves the ones before it in place.
    for (std::size_t i = waitPackItems.size(); i-- > 0;) {
        WaitPackItem& entry = waitPackItems[i];
        entry.time += dt;
        if (entry.time <= PACK_TIME) continue;
        const BaseItem* item = entry.item.get();
        if (!item || item->attachType == AttachType::Pack) {
            waitPackItems.erase(waitPackItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Pack(i);
    }
}

void PackerItem::Pack(std::size_t entry) {
    BaseItem* item = waitPackItems[entry].item.get();
    const ItemData* itemRow = item->itemData();
    const std::string& boxId =
        RandomOf(itemRow && HasIds(itemRow->packIds) ? *itemRow->packIds : *itemData()->createIds);
    const host::Vec3 at = item->GetPosition();
    BaseItem* box = ItemScene().CreateItem(boxId, at.xy(), 0);
    if (!box) {
        waitPackItems.erase(waitPackItems.begin() + static_cast<std::ptrdiff_t>(entry));
        return;
    }
    ReleaseAttachItem(item);
    box->AttachItem(item, DepthType::Back, AttachType::Pack, false);
    box->DropDown(at, true);
    kPackPop.Show(box->GetPosition());
}
