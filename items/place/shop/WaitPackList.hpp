#pragma once
// What every packing machine does with its waiting list: each item listed once, forgotten when taken off,
// aged every frame from the last entry to the first (packing one leaves those before it in place), and
// wrapped into its box with the pop once it has waited long enough.
#include <string>
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/framework/ItemPop.hpp"
#include "items/place/shop/WaitPackItem.hpp"

class WaitPackList {
  public:
    static bool Contains(const std::vector<WaitPackItem>& list, const BaseItem* item);
    // Drops the first entry of that item, if any.
    static void Forget(std::vector<WaitPackItem>& list, const BaseItem* item);

    // Ages every entry by dt; an entry past waitTime whose item is gone or packed already is dropped,
    // otherwise pack(item) runs and the entry is dropped if the packing left it listed.
    template <class Pack>
    static void Step(std::vector<WaitPackItem>& list, float dt, float waitTime, Pack&& pack) {
        for (std::size_t i = list.size(); i-- > 0;) {
            WaitPackItem& entry = list[i];
            entry.time += dt;
            if (entry.time <= waitTime) continue;
            BaseItem* item = entry.item.get();
            if (item && item->attachType != BaseItem::AttachType::Pack) pack(*item);
            if (i < list.size() && list[i].item.get() == item)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // The machine lets the item go into a new box of that id made at the item's place, which drops from
    // there with the pop; false, leaving the item where it is, when no box can be made.
    static bool PackInto(BaseItem& machine, BaseItem& item, const std::string& boxId, const ItemPop& pop);
};
