#pragma once
// An item waiting on a packing machine and the seconds it has waited. The list that holds the entries owns
// them; the item is only referred to, and reads as absent once it is gone.
#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"

struct WaitPackItem {
    WaitPackItem(BaseItem* item, float time) : item(item), time(time) {}

    host::Handle<BaseItem> item;
    float time = 0.0f;
};
