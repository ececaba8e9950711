/*
 * Ties the shared egg count to the lid and to the items held. Lid changes, attaches and releases
 * run the container's own code first and then meet in CheckState, which starts or idles the count.
 * AfterFrameStep advances the count and hatches the egg when it ends.
 */
#include "items/other/pets/IncubatorBItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"

void IncubatorBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ContainerItem::Init(std::move(data));
    FindParts(backMask.get());
}

void IncubatorBItem::SetState(int val) {
    ContainerItem::SetState(val);
    CheckState();
}

bool IncubatorBItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                bool updatePosition) {
    if (!ContainerItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    CheckState();
    return true;
}

void IncubatorBItem::ReleaseAttachItem(BaseItem* item) {
    ContainerItem::ReleaseAttachItem(item);
    CheckState();
}

// Looks at the first child alone, so an egg behind another item is not counted.
void IncubatorBItem::CheckState() {
    BaseItem* first = childItems.empty() ? nullptr : childItems.front().get();
    PetEggItem* egg = first && first->ScriptType() == ItemScriptTypeConst::PET_EGG
                          ? dynamic_cast<PetEggItem*>(first)
                          : nullptr;
    SetIncubatorTimer(state == State::Close ? egg : nullptr);
}

void IncubatorBItem::AfterFrameStep() {
    ContainerItem::AfterFrameStep();
    if (!StepCount(object().world().time().deltaTime)) return;
    // The change releases the egg from here and puts the pet in its place.
    if (PetEggItem* egg = targetItem.get()) egg->CreatePet();
    // Leaves the count idle even when CreatePet made no pet and the egg is still lying here.
    SetIncubatorTimer(nullptr);
}
