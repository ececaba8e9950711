/*
 * Gives the field order of a shoes row; reading and writing both follow it, so moving an entry
 * changes the table layout.
 */
#include "core/config/ShoesData.hpp"

std::span<const RowField<ShoesData>> ShoesData::Fields() {
    static const RowField<ShoesData> fields[] = {
        {"id", &ShoesData::id},
        {"leftSprite", &ShoesData::leftSprite},
        {"leftX", &ShoesData::leftX},
        {"leftY", &ShoesData::leftY},
        {"rightSprite", &ShoesData::rightSprite},
        {"rightX", &ShoesData::rightX},
        {"rightY", &ShoesData::rightY},
    };
    return fields;
}
