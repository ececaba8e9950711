/*
 * Narrows the base class's placement rule to two kinds of target, leaving a null item to BaseItem.
 */
#include "items/medical/beds/StretcherItem.hpp"

#include "core/constants/ItemScriptTypeConst.hpp"

bool StretcherItem::CanPlaceOnItem(BaseItem* item) {
    if (item && item->ScriptType() != ItemScriptTypeConst::ESTATE_CAR_CONTAINER &&
        item->ScriptType() != ItemScriptTypeConst::ELEVATOR)
        return false;
    return BaseItem::CanPlaceOnItem(item);
}
