#pragma once
// Colours as the system sees them (floats 0..1) and as pixels hold them (8-bit channels).
#include <cmath>
#include <cstdint>

namespace host {

// One 8-bit RGBA pixel colour.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// A float RGBA colour. Components set through a renderer are clamped to 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    // 8-bit channels map to v / 255, so converting back with toColor32() returns the same bytes.
    static constexpr Color fromColor32(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    Color32 toColor32() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    Color clamped() const { return {clamp01(r), clamp01(g), clamp01(b), clamp01(a)}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr float clamp01(float v) {
        return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : (v == v ? v : 0.0f));
    }
    static std::uint8_t toByte(float v) {
        return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
    }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace host
