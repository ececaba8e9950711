/*
 * Keeps a running total of what is attached and sends it to the display after each change.
 * Attaching records the amount an item added, and releasing takes that recorded amount off instead
 * of weighing the item again.
 */
#include "items/other/home/WeighingMachineItem.hpp"

#include <algorithm>

void WeighingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    numTrans = modelTrans ? modelTrans->findChild("Num") : nullptr;
    spriteAssets = modelTrans ? modelTrans->getComponent<SpriteAssets>() : nullptr;
    numRenders.Init(numTrans.get(), spriteAssets.get());
    SetNumber(weight);
}

bool WeighingMachineItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                     bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    if (attached && item) {
        // Each item is cut to a whole number before it is summed: a weight of 2 gives 27.8, so 27,
        // and two of them show 54, not 55.
        const int amount = static_cast<int>(item->GetWeight() * WEIGHT_SCALE);
        added.emplace_back(item, amount);
        weight += amount;
        SetNumber(weight);
    }
    return attached;
}

void WeighingMachineItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (!item) return;
    auto entry = std::find_if(added.begin(), added.end(),
                              [item](const auto& standing) { return standing.first.get() == item; });
    // An item that was never recorded here leaves the total alone.
    if (entry == added.end()) return;
    weight -= entry->second;
    added.erase(entry);
    SetNumber(weight);
}

void WeighingMachineItem::SetNumber(int num) {
    numRenders.SetNumber(num);
}
