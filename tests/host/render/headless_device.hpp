#pragma once
// A headless render device for tests: SDL's dummy driver and the software renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "host/render/color.hpp"
#include "host/render/render_device.hpp"
#include "host/render/shader.hpp"
#include "host/result.hpp"

namespace host::test {

// A window of that size on SDL's dummy driver, drawn by the software renderer.
inline Result<std::unique_ptr<RenderDevice>> openHeadlessDevice(int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return RenderDevice::create({.width = width, .height = height, .headless = true});
}

class HeadlessDevice : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        auto created = openHeadlessDevice(kWidth, kHeight);
        ASSERT_TRUE(created) << created.error();
        device = std::move(created).value();
    }
    void TearDown() override {
        device.reset();
        clearGlobalColors();
    }

    // The window pixel at (x, y) counted from the top-left corner, as RGB with alpha 255.
    Color32 pixel(int x, int y) const {
        auto bytes = device->readPixelsRgb24(x, y, 1, 1, false);
        EXPECT_TRUE(bytes) << bytes.error();
        if (!bytes) return {};
        return {bytes.value()[0], bytes.value()[1], bytes.value()[2], 255};
    }

    std::unique_ptr<RenderDevice> device;
};

inline Color32 rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, 255};
}

// Pixel colours after 8-bit modulation may differ by a unit of rounding.
inline ::testing::AssertionResult near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") expected ("
               << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace host::test
