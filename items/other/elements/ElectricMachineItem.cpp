/*
 * Offers a dropped machine to each element creator whose electric-machine box it touches, and
 * leaves the drop to the base item's contact check when ChangeElectricMachine returns false for
 * all of them.
 */
#include "items/other/elements/ElectricMachineItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"
#include "items/framework/ItemComponentTrigger.hpp"
#include "items/other/elements/ElementCreatorItem.hpp"

void ElectricMachineItem::CheckColls() {
    for (const ColliderData& contact : itemCompColls) {
        const ItemComponentTrigger* zone = contact.trigger.get();
        if (!zone || zone->type != ItemComponentTrigger::Type::ElectricMachineBox) continue;
        auto* creator = dynamic_cast<ElementCreatorItem*>(contact.item.get());
        if (creator && creator->ScriptType() == ItemScriptTypeConst::ELEMENT_CREATOR &&
            creator->ChangeElectricMachine(this)) {
            return;
        }
    }
    BaseItem::CheckColls();
}
