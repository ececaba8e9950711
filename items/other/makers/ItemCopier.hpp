#pragma once
// What the two copiers share: an item held by the machine is copyable when its configuration id is one
// of the machine's products; a copy is made at "CreatePoint", linked to the machine and dropped level
// with the machine, with the copier's shutter sound and a burst.
#include "items/framework/BaseItem.hpp"

class ItemCopier {
  public:
    ItemCopier() = delete;

    static bool CanCopy(const BaseItem& machine, const BaseItem* item);
    // The first held item (in attach order) that can be copied, or null.
    static BaseItem* FirstCopyable(const BaseItem& machine);
    // Nothing, silently, when the place cannot make it.
    static void Copy(BaseItem& machine, const BaseItem& original, bool needCheckPlatform);
};
