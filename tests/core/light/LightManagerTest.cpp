/*
 * Checks that SetSceneLight turns a level into a colour and publishes it as a global shader
 * colour.
 */
#include <gtest/gtest.h>

#include "core/light/LightManager.hpp"
#include "host/render/shader.hpp"

namespace {

TEST(LightManagerTest, LevelToPublishedColour) {
    LightManager light;
    struct Case {
        float level;
        host::Color color;
    };
    // The colour runs linearly from a dim blue to white: level 0.5 gives red 0.28 + 0.5 * 0.72 =
    // 0.64. Levels outside 0 to 1 take the nearer end's colour.
    const Case cases[] = {{0.0f, {0.28f, 0.32f, 0.40f, 1.0f}},
                          {0.5f, {0.64f, 0.66f, 0.70f, 1.0f}},
                          {1.0f, host::kWhite},
                          {1.7f, host::kWhite},
                          {-2.0f, {0.28f, 0.32f, 0.40f, 1.0f}}};
    for (const Case& c : cases) {
        light.SetSceneLight(c.level);
        const host::Color got = host::globalColor(LightManager::sceneLightIndex, host::kClear);
        EXPECT_NEAR(got.r, c.color.r, 1e-5f) << c.level;
        EXPECT_NEAR(got.g, c.color.g, 1e-5f) << c.level;
        EXPECT_NEAR(got.b, c.color.b, 1e-5f) << c.level;
        EXPECT_NEAR(got.a, c.color.a, 1e-5f) << c.level;
        // The stored level is not clamped: 1.7 stays 1.7.
        EXPECT_EQ(light.sceneLightVal, c.level);
    }
    EXPECT_EQ(LightManager::sceneLightIndex, host::shaderprop::kSceneLightColor);
}

}  // namespace
