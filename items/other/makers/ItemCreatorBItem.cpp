/*
 * A press creates the product, attaches it, records it and then passes the same touch on to it, so
 * the finger need not be lifted. The gauge is derived anew from the row's amount and the number of
 * indexes in the record. Init has to measure the gauge first, as UpdateState relies on stateNum
 * and step.
 */
#include "items/other/makers/ItemCreatorBItem.hpp"

#include <string>

#include "core/base/Trace.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/framework/ProductMaker.hpp"
#include "items/framework/TouchEventData.hpp"

void ItemCreatorBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    stateTrans = modelTrans ? modelTrans->findChild("State") : nullptr;
    stateNum = stateTrans ? static_cast<int>(stateTrans->childCount()) : 0;
    const ItemData* row = itemData();
    // A gauge of one child has no steps to divide into: it only ever shows that child.
    if (stateTrans && stateNum < 2)
        Trace::LogWarning(ConfigId() + " gauge needs at least two children", &object());
    // Whole-number division: 10 products over 5 children give 10 / 4 = 2, so the thresholds are 0,
    // 2, 4, 6 and 8.
    step = stateNum >= 2 && row ? row->createAmount / (stateNum - 1) : 0;
}

void ItemCreatorBItem::ResetState() {
    BaseItem::ResetState();
    UpdateState();
}

void ItemCreatorBItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    UpdateState();
}

void ItemCreatorBItem::UpdateState() {
    host::Transform* gauge = stateTrans.get();
    const ItemData* row = itemData();
    if (!gauge || stateNum == 0 || !row || !archiveData) return;
    const int remaining = row->createAmount - static_cast<int>(archiveData->createIndexs.size());
    bool shown = false;
    for (int i = 0; i < stateNum; ++i) {
        host::Transform* child = gauge->child(static_cast<std::size_t>(i));
        const int threshold = i * step;
        child->setName(std::to_string(threshold));
        // With those thresholds and 3 products left, 0 and 2 fall short and the child for 4 is
        // shown; with 10 left the last child steps in.
        const bool show = !shown && (threshold >= remaining || i == stateNum - 1);
        VelTransform::SetObjectActive(child, show);
        shown = shown || show;
    }
}

void ItemCreatorBItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    if (!ProductMaker::CanMake(*this)) return;
    const ItemData* row = itemData();
    const std::string* id = CreatePoint::RandomId(row);
    BaseItem* item = id ? ItemScene().CreateItem(*id, touchEventData.curPos, 0) : nullptr;
    if (!item) return;
    AttachItem(item, static_cast<DepthType>(row->placeSortType),
               static_cast<AttachType>(row->placeAttachType + 1), true);
    AddCreateItem(item);
    touchEventData.selectItem = item;
    // The press began before the product existed, so it is told of the touch here.
    item->TouchDown(touchEventData);
    // AddCreateItem is not overridden in this class, so the gauge is refreshed by hand after a
    // product is made.
    UpdateState();
}
