/*
 * Replaces the tapped capsule with the first item listed in its row, drops that item where the
 * capsule was and shows a pop effect there.
 */
#include "items/other/chance/GashaponItem.hpp"

#include "core/base/Trace.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ItemPop.hpp"

namespace {
constexpr ItemPop OPEN_POP{{0.0f, 0.0f, -0.0004f}, 1.0f, {0.0f, 0.0f, -0.0004f}, 3.0f};
}  // namespace

void GashaponItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    VelTransform::SetLocalZ(modelTrans ? modelTrans->findChild("Icon") : nullptr, 0.00001f);
}

void GashaponItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    const ItemData* row = itemData();
    if (!row) return;
    // A capsule with nothing to open into logs an error and stays as it is.
    if (!row->createIds || row->createIds->empty()) {
        Trace::LogError("物件" + row->id + "未配置创建物件对象", &object());
        return;
    }
    // Read before the change, because the capsule is removed by it.
    const host::Vec3 at = GetPosition();
    // Copied: the change gives this capsule's record the toy's row and removes the capsule.
    const std::string toyId = row->createIds->front();
    BaseItem* toy = ItemScene().ChangeItem(this, toyId);
    // When the change yields no item there is nothing to drop and no pop is shown.
    if (!toy) return;
    toy->DropDown(at, true);
    // The pop uses the toy's own position after the drop, not the saved point.
    OPEN_POP.Show(toy->GetPosition());
}
