/*
 * Waters whatever growable thing lies under the can while it is dragged. Each frame FindTarget
 * casts SPOUT into hits and takes the first one that Grows, called as a question, accepts.
 * AfterFrameStep then times how long the same collider stays the target and calls Grows again to
 * do the growing. TouchDown turns the stream on; TouchUp turns it off and clears the target.
 */
#include "items/place/water/WaterPotItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "items/framework/ToolBoxCast.hpp"
#include "items/other/garden/FlowerpotItem.hpp"
#include "items/other/garden/MoundItem.hpp"
#include "items/place/water/GrowPlantBItem.hpp"

namespace {

// Under the spout, which does not turn with the can's facing.
const ToolBoxCast SPOUT{{-0.666f, -0.331f}, {0.644f, 1.387f}, 9};

using S = ItemScriptTypeConst;

// Asks the item as the holder or plant its script type names; growing does so when grow is set.
bool Grows(BaseItem* item, bool grow) {
    // ItemOf gives null for a hit without an item, and this check lets FindTarget pass over it.
    if (!item) return false;
    switch (item->ScriptType()) {
        case S::FLOWERPOT:
            if (auto* pot = dynamic_cast<FlowerpotItem*>(item)) {
                if (!grow) return pot->CanGrowUp();
                pot->GrowUp();
                return true;
            }
            return false;
        case S::MOUND:
            if (auto* mound = dynamic_cast<MoundItem*>(item))
                return grow ? mound->GrowUp() : mound->CanGrowUp();
            return false;
        case S::GROW_PLANT_B:
            if (auto* plant = dynamic_cast<GrowPlantBItem*>(item))
                return grow ? plant->GrowUp() != nullptr : plant->CanGrowUp();
            return false;
        default:
            return false;
    }
}

BaseItem* ItemOf(const host::PhysicsHit& hit) {
    host::Object* parent = hit.parent.get();
    return parent && hit.collider.get() ? parent->getComponent<BaseItem>() : nullptr;
}

}  // namespace

void WaterPotItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    if (!isDrag) return;
    const host::PhysicsHit* hit = FindTarget();
    if (!hit) {
        if (targetObject.get()) ResetTarget();
        return;
    }
    // The timer belongs to one collider: sliding from one pot to the next after 1.5 seconds starts
    // again from 0.
    if (hit->collider.get() != targetObject.get()) {
        targetObject = hit->collider;
        targetItem = ItemOf(*hit);
        stayTimer = 0.0f;
    }
    if (stayTimer >= TIME_SUM) return;
    stayTimer += object().world().time().deltaTime;
    if (stayTimer < TIME_SUM) return;
    Grows(targetItem.get(), true);
    // Counting starts again, so a plant held under the can grows at about 2, 4 and 6 seconds for
    // as long as FindTarget still accepts it.
    stayTimer = 0.0f;
}

void WaterPotItem::TouchDown(TouchEventData& touchEventData) {
    BaseItem::TouchDown(touchEventData);
    ShowStream(true);
}

void WaterPotItem::TouchUp(TouchEventData& touchEventData) {
    BaseItem::TouchUp(touchEventData);
    ShowStream(false);
    ResetTarget();
}

void WaterPotItem::ResetTarget() {
    targetObject = nullptr;
    targetItem = nullptr;
    stayTimer = 0.0f;
}

const host::PhysicsHit* WaterPotItem::FindTarget() {
    const host::Vec3 at = GetPosition();
    SPOUT.Cast(object().world(), {at.x, at.y}, hits);
    for (const host::PhysicsHit& hit : hits) {
        // The result points into hits, so it is good only until the next cast.
        if (Grows(ItemOf(hit), false)) return &hit;
    }
    return nullptr;
}

void WaterPotItem::ShowStream(bool val) {
    if (host::Transform* modelTrans = model.get())
        VelTransform::SetObjectActive(modelTrans->findChild("DragEfc"), val);
}
