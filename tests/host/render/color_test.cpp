/*
 * Checks that colours pass between bytes and floats without loss and that components outside 0..1,
 * NaN included, are forced into range.
 */
#include "host/render/color.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

TEST(ColorTest, EveryByteSurvivesTheFloatRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 in{b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2)};
        EXPECT_EQ(Color::fromColor32(in).toColor32(), in) << v;
    }
}

TEST(ColorTest, ClampKeepsComponentsBetweenZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Color c = Color{1.7f, -0.2f, nan, 0.5f}.clamped();
    EXPECT_EQ(c, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    // toColor32 limits the range without a call to clamped(). 0.5 * 255 is 127.5, so expecting 128
    // demands rounding, not truncation.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).toColor32(), (Color32{255, 0, 128, 255}));
}

}  // namespace
}  // namespace host
