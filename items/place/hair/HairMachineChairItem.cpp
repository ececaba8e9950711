/*
 * Seating works as in BaseItem, and its result is returned unchanged; passing the character's
 * colour on to the hood is a side effect of success.
 */
#include "items/place/hair/HairMachineChairItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/characters/CharacterItem.hpp"
#include "items/place/hair/HairMachineBBItem.hpp"

void HairMachineChairItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

bool HairMachineChairItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType,
                                      bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, attachType, updatePosition);
    if (!attached || updatePosition || item->ScriptType() != ItemScriptTypeConst::CHARACTER) return attached;
    BaseItem* parent = parentItem.get();
    // The colour has somewhere to go only when this seat is itself a child of the two-piece hood;
    // under another parent it is an ordinary seat.
    if (!parent || parent->ScriptType() != ItemScriptTypeConst::HAIR_MACHINE_B_B) return attached;
    auto* hood = dynamic_cast<HairMachineBBItem*>(parent);
    auto* character = dynamic_cast<CharacterItem*>(item);
    if (hood && character) hood->SetHairColor(character->GetHairColor());
    return attached;
}
