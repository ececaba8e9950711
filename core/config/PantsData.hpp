#pragma once
// A garment's sprites: its front, its back and the four limb segments, each with a local position.
#include <cstdint>
#include <span>
#include <string>

#include "core/config/RowFormat.hpp"

struct PantsData {
    std::int32_t id = 0;
    std::string pantsSprite;
    float pantsX = 0.0f;
    float pantsY = 0.0f;
    std::string pantsBackSprite;
    float pantsBackX = 0.0f;
    float pantsBackY = 0.0f;
    std::string leftUpperSprite;
    float leftUpperX = 0.0f;
    float leftUpperY = 0.0f;
    std::string leftLowerSprite;
    float leftLowerX = 0.0f;
    float leftLowerY = 0.0f;
    std::string rightUpperSprite;
    float rightUpperX = 0.0f;
    float rightUpperY = 0.0f;
    std::string rightLowerSprite;
    float rightLowerX = 0.0f;
    float rightLowerY = 0.0f;

    static std::span<const RowField<PantsData>> Fields();
};
