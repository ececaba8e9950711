#pragma once
// A four-channel 8-bit colour, as the tables and the archive keep it.
#include <cstdint>

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};
