/*
 * Makes products for a maker in steps that build on each other: CanMake adds the createIds test to
 * BelowLimit, Create places and links one product, and Make checks, draws an id, creates and
 * drops.
 */
#include "items/framework/ProductMaker.hpp"

#include "items/framework/CreatePoint.hpp"
#include "items/framework/IItemScene.hpp"

bool ProductMaker::BelowLimit(const BaseItem& maker) {
    const ItemData* row = maker.itemData();
    if (!row || !maker.archiveData) return false;
    // With createAmount 3, sizes 0 to 2 pass and 3 is refused.
    return static_cast<int>(maker.archiveData->createIndexs.size()) < row->createAmount;
}

bool ProductMaker::CanMake(const BaseItem& maker) {
    const ItemData* row = maker.itemData();
    return row && row->createIds && !row->createIds->empty() && BelowLimit(maker);
}

BaseItem* ProductMaker::Create(BaseItem& maker, const std::string& id) {
    const host::Vec3 point = CreatePoint::Position(maker);
    BaseItem* product = maker.ItemScene().CreateItem(id, point.xy(), 0);
    if (product) maker.AddCreateItem(product);
    return product;
}

BaseItem* ProductMaker::Make(BaseItem& maker, float dropBelow) {
    if (!CanMake(maker)) return nullptr;
    const std::string* id = CreatePoint::RandomId(maker.itemData());
    BaseItem* product = id ? Create(maker, *id) : nullptr;
    if (!product) return nullptr;
    const host::Vec3 point = CreatePoint::Position(maker);
    // With the point at y 1.0 and dropBelow 0.2 the fall starts from 0.8.
    product->DropDown({point.x, point.y - dropBelow, point.z}, true);
    return product;
}
