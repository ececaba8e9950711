/*
 * Runs the water while at least one cup is under the outlet. Init marks the outlet with a trigger
 * zone naming this item and finds the stream; AddTargetItem and RemoveTargetItem then keep the
 * list of cups. Each change to the list is followed by UpdateWaterState, which derives the
 * stream's visibility from the list alone, so no separate flag can disagree with it.
 */
#include "items/framework/WaterDispenserItem.hpp"

#include <algorithm>

#include "core/constants/LayerConst.hpp"
#include "core/util/VelTransform.hpp"
#include "items/framework/ItemComponentTrigger.hpp"

void WaterDispenserItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    host::Transform* modelTrans = model.get();
    waterOutlet = modelTrans ? modelTrans->findChild("WaterOutlet") : nullptr;
    if (host::Transform* outlet = waterOutlet.get()) {
        outlet->setLayer(LayerConst::ITEM_COMPONENT);
        auto* zone = outlet->getComponent<ItemComponentTrigger>();
        // A zone already on the outlet is reused, so a repeated Init does not add a second one.
        if (!zone) zone = outlet->addComponent<ItemComponentTrigger>();
        // The cups do the filling: the zone only tells them whose outlet it is.
        zone->Init(this, ItemComponentTrigger::Type::WaterOutlet, {}, {}, {});
    }
    water = modelTrans ? modelTrans->findChild("Water") : nullptr;
    host::Transform* stream = water.get();
    waterSprite = stream ? stream->getComponent<host::SpriteRenderer>() : nullptr;
    if (const ItemData* row = itemData()) {
        const Color32 c = row->bodyColor;
        VelTransform::SetSpriteColor(waterSprite.get(), host::Color32{c.r, c.g, c.b, c.a});
    }
    // With no cups listed yet, this hides a stream that the model shows by default.
    UpdateWaterState();
}

void WaterDispenserItem::AddTargetItem(BaseItem* item) {
    // A cup is listed once however often it is added, so a single removal is enough to take it out
    // and stop the water.
    if (item &&
        std::find(targetItems.begin(), targetItems.end(), host::Handle<BaseItem>(item)) == targetItems.end())
        targetItems.emplace_back(item);
    UpdateWaterState();
}

void WaterDispenserItem::RemoveTargetItem(BaseItem* item) {
    if (item) std::erase(targetItems, host::Handle<BaseItem>(item));
    UpdateWaterState();
}

void WaterDispenserItem::UpdateWaterState() {
    // With two cups listed, removing one leaves the water on; removing the second turns it off.
    VelTransform::SetObjectActive(water.get(), !targetItems.empty());
}

void WaterDispenserItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // A cup removed from the place under the outlet never says it left: without this the tap would run on.
    if (std::any_of(targetItems.begin(), targetItems.end(),
                    [](const host::Handle<BaseItem>& cup) { return !cup; })) {
        // The handle of a destroyed cup tests as empty but still counts as an entry, so it has to
        // be erased before the state is derived again.
        std::erase_if(targetItems, [](const host::Handle<BaseItem>& cup) { return !cup; });
        UpdateWaterState();
    }
}
