/*
 * Refuses null and anything but a baby, then lets BaseItem's placing check decide.
 */
#include "items/other/baby/SwimRingItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"

bool SwimRingItem::CanPlaceItem(BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::BABY && BaseItem::CanPlaceItem(item);
}
