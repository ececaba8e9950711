#pragma once
// The sprites of a pair of shoes with their local positions.
#include <cstdint>
#include <span>
#include <string>

#include "core/config/RowFormat.hpp"

struct ShoesData {
    std::int32_t id = 0;
    std::string leftSprite;
    float leftX = 0.0f;
    float leftY = 0.0f;
    std::string rightSprite;
    float rightX = 0.0f;
    float rightY = 0.0f;

    static std::span<const RowField<ShoesData>> Fields();
};
