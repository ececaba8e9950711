/*
 * Starts the shared count when a pet egg is attached and idles it on a release, while
 * AfterFrameStep advances it and hatches the egg.
 */
#include "items/other/pets/IncubatorItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/core/world.hpp"

void IncubatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    FindParts(model.get());
}

bool IncubatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                               bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // Another type of item stays attached without touching the count, and the attach still reports
    // success.
    if (item->ScriptType() != ItemScriptTypeConst::PET_EGG) return true;
    if (auto* egg = dynamic_cast<PetEggItem*>(item)) SetIncubatorTimer(egg);
    return true;
}

void IncubatorItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    SetIncubatorTimer(nullptr);
}

void IncubatorItem::AfterFrameStep() {
    BaseItem::AfterFrameStep();
    // True just on the frame the count ends, so hatching is tried once per count.
    if (!StepCount(object().world().time().deltaTime)) return;
    // The change releases the egg from here and puts the pet in its place.
    if (PetEggItem* egg = targetItem.get()) egg->CreatePet();
}
