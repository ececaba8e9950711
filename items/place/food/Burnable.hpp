#pragma once
// The items heaters toast: those whose row has canBurn. Heaters heat their burnable children and food
// passes the heat on to its own.
#include <cstddef>

#include "items/framework/BaseItem.hpp"

namespace Burnable {

inline bool CanBurn(const BaseItem* item) {
    const ItemData* row = item ? item->itemData() : nullptr;
    return row && row->canBurn;
}

// f on every child of item with canBurn, in attach order.
template <class F>
void ForEachChild(const BaseItem& item, F&& f) {
    // By index, with no copy: heaters call this every frame, and a child released meanwhile only ends
    // the walk early.
    for (std::size_t i = 0; i < item.childItems.size(); ++i) {
        if (BaseItem* live = item.childItems[i].get(); CanBurn(live)) f(*live);
    }
}

}  // namespace Burnable
