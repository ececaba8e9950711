#pragma once
// Two items that combine when dropped together (id1, id2) and the item they become (id3).
#include <span>
#include <string>

#include "core/config/RowFormat.hpp"

struct ComposeData {
    std::string id1;
    std::string id2;
    std::string id3;

    static std::span<const RowField<ComposeData>> Fields();
};
