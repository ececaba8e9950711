#pragma once
// Which creator link of a saved record points to a removed item.
#include <cstdint>

struct RedundantData {
    enum class DataType { CreateParentIndex = 0, CreateIndex = 1 };

    std::int32_t index = 0;
    DataType type = DataType::CreateParentIndex;
    std::int32_t relateIndex = 0;
};
