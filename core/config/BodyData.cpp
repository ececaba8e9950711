/*
 * Pairs the sprite row's column names with its members in a static array, so the returned span
 * stays valid.
 */
#include "core/config/BodyData.hpp"

std::span<const RowField<BodyData>> BodyData::Fields() {
    static const RowField<BodyData> fields[] = {
        {"id", &BodyData::id},           {"typeId", &BodyData::typeId},   {"sprite", &BodyData::sprite},
        {"spriteX", &BodyData::spriteX}, {"spriteY", &BodyData::spriteY},
    };
    return fields;
}
