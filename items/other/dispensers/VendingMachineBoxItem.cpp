/*
 * Sells goods from a slot that sits in a VendingMachineItem. The stock is not counted down:
 * SoldOut compares the number of linked goods with createAmount, and both AddCreateItem and
 * RemoveCreateItem call UpdateState, so the model hides with the last one made and shows again
 * when a link goes.
 */
#include "items/other/dispensers/VendingMachineBoxItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/IItemScene.hpp"
#include "items/other/dispensers/VendingMachineItem.hpp"

void VendingMachineBoxItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    UpdateState();
}

bool VendingMachineBoxItem::SoldOut() const {
    const ItemData* row = itemData();
    // A slot without its row or archive data counts as sold out, so CreateItem may use row once
    // SoldOut has returned false.
    return !row || !archiveData || static_cast<int>(archiveData->createIndexs.size()) >= row->createAmount;
}

void VendingMachineBoxItem::UpdateState() {
    VelTransform::SetObjectActive(model.get(), !SoldOut());
}

void VendingMachineBoxItem::QuicklyTouch(TouchEventData& touchEventData) {
    BaseItem::QuicklyTouch(touchEventData);
    CreateItem();
}

BaseItem* VendingMachineBoxItem::CreateItem() {
    const ItemData* row = itemData();
    BaseItem* parent = parentItem.get();
    if (SoldOut() || !row->createIds || row->createIds->empty() || !parent ||
        parent->ScriptType() != ItemScriptTypeConst::VENDING_MACHINE) {
        return nullptr;
    }
    auto* machine = dynamic_cast<VendingMachineItem*>(parent);
    if (!machine) return nullptr;
    const host::Vec3 at = machine->GetCreatePosition();
    BaseItem* goods = ItemScene().CreateItem(row->createIds->front(), at.xy(), 0);
    if (!goods) return nullptr;
    // The goods hang on the machine, whose output they leave by, but are recorded on this slot,
    // whose stock they use up.
    machine->AttachItem(goods, DepthType::Back, AttachType::Place, false);
    if (goods->depthSystem) goods->depthSystem->SortBaseNode();
    AddCreateItem(goods);
    goods->DropDown(at, true);
    return goods;
}

void VendingMachineBoxItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    UpdateState();
}

void VendingMachineBoxItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    UpdateState();
}
