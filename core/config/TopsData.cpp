/*
 * Describes a tops row as the id followed by six groups of sprite, X and Y, 19 fields in all.
 * ReadRow and WriteRow take them in this order, so moving an entry changes the table layout.
 */
#include "core/config/TopsData.hpp"

std::span<const RowField<TopsData>> TopsData::Fields() {
    static const RowField<TopsData> fields[] = {
        {"id", &TopsData::id},
        {"topsSprite", &TopsData::topsSprite},
        {"topsX", &TopsData::topsX},
        {"topsY", &TopsData::topsY},
        {"topsBackSprite", &TopsData::topsBackSprite},
        {"topsBackX", &TopsData::topsBackX},
        {"topsBackY", &TopsData::topsBackY},
        {"leftUpperSprite", &TopsData::leftUpperSprite},
        {"leftUpperX", &TopsData::leftUpperX},
        {"leftUpperY", &TopsData::leftUpperY},
        {"leftLowerSprite", &TopsData::leftLowerSprite},
        {"leftLowerX", &TopsData::leftLowerX},
        {"leftLowerY", &TopsData::leftLowerY},
        {"rightUpperSprite", &TopsData::rightUpperSprite},
        {"rightUpperX", &TopsData::rightUpperX},
        {"rightUpperY", &TopsData::rightUpperY},
        {"rightLowerSprite", &TopsData::rightLowerSprite},
        {"rightLowerX", &TopsData::rightLowerX},
        {"rightLowerY", &TopsData::rightLowerY},
    };
    // The span only points at the array, which is static so that it outlives the call.
    return fields;
}
