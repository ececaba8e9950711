/*
 * The ids are parsed once in Init, so ActOn only picks from hairIds; without a row the list stays
 * empty and RandomOther gives 0.
 */
#include "items/place/hair/HairToolItem.hpp"

#include "items/place/hair/HairStyle.hpp"

void HairToolItem::Init(std::shared_ptr<ItemArchiveData> data) {
    HairContactTool::Init(std::move(data));
    if (const ItemData* row = itemData()) hairIds = HairStyle::ParseIds(row->scriptParams, *this);
}

void HairToolItem::ActOn(CharacterItem& character) {
    HairStyle::GiveWithPop(character, GetRandomId(character.GetHairId()), *this);
}

int HairToolItem::GetRandomId(int id) {
    return HairStyle::RandomOther(hairIds, id, *this);
}
