/*
 * Pairs the three item id columns of a combination row with their members.
 */
#include "core/config/ComposeData.hpp"

std::span<const RowField<ComposeData>> ComposeData::Fields() {
    static const RowField<ComposeData> fields[] = {
        {"id1", &ComposeData::id1},
        {"id2", &ComposeData::id2},
        {"id3", &ComposeData::id3},
    };
    return fields;
}
