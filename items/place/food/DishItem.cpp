/*
 * Narrows the base placement rule by what the plate already carries: another plate needs it empty,
 * and anything else needs it free of plates.
 */
#include "items/place/food/DishItem.hpp"

#include <algorithm>

#include "core/constants/ItemScriptTypeConst.hpp"

namespace {
bool IsDish(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::DISH;
}
}  // namespace

bool DishItem::CanPlaceOnPlatform(BaseItem* item) {
    if (!BaseItem::CanPlaceOnPlatform(item)) return false;
    // Only live children count, so a handle whose item is gone does not make the plate look taken.
    const bool empty =
        std::none_of(childItems.begin(), childItems.end(),
                     [](const host::Handle<BaseItem>& child) { return child.get() != nullptr; });
    if (IsDish(item)) return empty;
    return std::none_of(childItems.begin(), childItems.end(),
                        [](const host::Handle<BaseItem>& child) { return IsDish(child.get()); });
}
