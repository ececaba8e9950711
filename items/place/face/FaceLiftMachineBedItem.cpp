/*
 * Copies the face and skin of a character newly laid on the bed to the machine that is the bed's
 * parent.
 */
#include "items/place/face/FaceLiftMachineBedItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/place/face/FaceDesignMachineItem.hpp"

void FaceLiftMachineBedItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

bool FaceLiftMachineBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                        bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    BaseItem* parent = parentItem.get();
    // The base attaches first, and its result is returned whatever happens to the preview.
    // updatePosition marks the rebuild case, which must leave the saved ids alone.
    if (!attached || updatePosition || !parent) return attached;
    const int parentType = parent->ScriptType();
    if (parentType != ItemScriptTypeConst::FACE_LIFT_MACHINE_B &&
        parentType != ItemScriptTypeConst::FACE_LIFT_MACHINE)
        return attached;
    auto* machine = dynamic_cast<FaceDesignMachineItem*>(parent);
    auto* character = dynamic_cast<CharacterItem*>(item);
    if (!machine || !character) return attached;
    machine->InitFace(character->GetEyeId(), character->GetNoseId(), character->GetBrowId(),
                      character->GetMouthId(), character->GetFeatureId());
    // A skin that is not among the machine's colours is previewed as the first one, and confirming
    // would then give that colour.
    machine->InitColor(character->GetBodyColor());
    return attached;
}
