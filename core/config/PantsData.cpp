/*
 * Pairs the garment row's column names with its members: the id, then six groups of sprite name, x
 * and y.
 */
#include "core/config/PantsData.hpp"

std::span<const RowField<PantsData>> PantsData::Fields() {
    // Static, so the array is built on the first call and the returned span stays valid. Many
    // members share the type float, so a name paired with the wrong one still compiles and puts
    // the value in the wrong place.
    static const RowField<PantsData> fields[] = {
        {"id", &PantsData::id},
        {"pantsSprite", &PantsData::pantsSprite},
        {"pantsX", &PantsData::pantsX},
        {"pantsY", &PantsData::pantsY},
        {"pantsBackSprite", &PantsData::pantsBackSprite},
        {"pantsBackX", &PantsData::pantsBackX},
        {"pantsBackY", &PantsData::pantsBackY},
        {"leftUpperSprite", &PantsData::leftUpperSprite},
        {"leftUpperX", &PantsData::leftUpperX},
        {"leftUpperY", &PantsData::leftUpperY},
        {"leftLowerSprite", &PantsData::leftLowerSprite},
        {"leftLowerX", &PantsData::leftLowerX},
        {"leftLowerY", &PantsData::leftLowerY},
        {"rightUpperSprite", &PantsData::rightUpperSprite},
        {"rightUpperX", &PantsData::rightUpperX},
        {"rightUpperY", &PantsData::rightUpperY},
        {"rightLowerSprite", &PantsData::rightLowerSprite},
        {"rightLowerX", &PantsData::rightLowerX},
        {"rightLowerY", &PantsData::rightLowerY},
    };
    return fields;
}
