#pragma once
// The rule of items that make items: a maker counts its live products in its record's createIndexs and
// makes nothing while that count is at least its row's createAmount or its row has no createIds; a
// product is made at the model's "CreatePoint" on layer 0 and linked to its maker at once.
#include <string>

#include "host/core/math.hpp"
#include "items/framework/BaseItem.hpp"

class ProductMaker {
  public:
    ProductMaker() = delete;

    // Fewer live products than createAmount (for makers that choose their product themselves).
    static bool BelowLimit(const BaseItem& maker);
    // The maker has createIds and is below its limit.
    static bool CanMake(const BaseItem& maker);
    // A product of that id at "CreatePoint", linked with AddCreateItem; null (nothing linked) when the
    // place cannot make it. Where it goes next is the caller's.
    static BaseItem* Create(BaseItem& maker, const std::string& id);
    // When CanMake: a random createIds entry (each equally likely) made by Create and dropped (platforms
    // first) from dropBelow under "CreatePoint". Null when nothing was made.
    static BaseItem* Make(BaseItem& maker, float dropBelow = 0.0f);
};
