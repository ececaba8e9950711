/*
 * Covers shader lookup by name, the property values a material carries, and the table of global
 * colours. Properties can be addressed by name or by id, and both ways must reach the same value.
 */
#include "host/render/material.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(ShaderTest, TheSpriteShadersAreFoundByTheirExactNames) {
    struct Case {
        const char* name;
        bool lit, fill, water;
    };
    const Case cases[] = {{"Sprites/Lit", true, false, false},
                          {"Sprites/FillLit", true, true, false},
                          {"Sprites/WaterLit", true, false, true},
                          {"Sprites/WaterFillLit", true, true, true},
                          {"Sprites/Default", false, false, false}};
    for (const Case& c : cases) {
        const Shader* shader = Shader::find(c.name);
        // Has to stop the test on null, because the next lines dereference the pointer.
        ASSERT_NE(shader, nullptr) << c.name;
        EXPECT_EQ(shader->name(), c.name);
        EXPECT_EQ(shader->has(ShaderFeature::Lit), c.lit) << c.name;
        EXPECT_EQ(shader->has(ShaderFeature::Fill), c.fill) << c.name;
        EXPECT_EQ(shader->has(ShaderFeature::Water), c.water) << c.name;
    }
    EXPECT_TRUE(Shader::find("Custom/Blur")->has(ShaderFeature::Blur));
    // Lookup is case-sensitive, and a miss gives null, not a default shader.
    EXPECT_EQ(Shader::find("sprites/lit"), nullptr);
    EXPECT_EQ(Shader::find(""), nullptr);
}

TEST(MaterialTest, CopiesAreIndependentAndUnknownShadersAreRefused) {
    Material a(*Shader::find("Sprites/FillLit"));
    a.setFloat("_Fill", 0.5f);
    Material b = a;
    b.setFloat("_Fill", 0.25f);
    // Switching the shader keeps the values already set: _Fill still reads 0.25 afterwards, here
    // through its id.
    ASSERT_TRUE(b.setShader("Sprites/WaterFillLit"));
    EXPECT_FLOAT_EQ(a.getFloat("_Fill"), 0.5f);
    EXPECT_EQ(a.shader().name(), "Sprites/FillLit");
    EXPECT_FLOAT_EQ(b.getFloat(shaderprop::kFill), 0.25f);
    // A refused name leaves the material on the shader it had.
    EXPECT_FALSE(b.setShader("Sprites/Nope"));
    EXPECT_EQ(b.shader().name(), "Sprites/WaterFillLit");
    EXPECT_FALSE(a.hasFloat(shaderprop::kWaterHeight));
    EXPECT_FLOAT_EQ(a.getFloat("_WaterHeight", -3.0f), -3.0f);
}

TEST(MaterialTest, GlobalColoursAreSharedByNameAndId) {
    setGlobalColor("_SceneLightColor", {0.28f, 0.32f, 0.40f, 1.0f});
    EXPECT_EQ(globalColor(shaderprop::kSceneLightColor), (Color{0.28f, 0.32f, 0.40f, 1.0f}));
    EXPECT_EQ(globalColor(shaderPropertyId("_Unset"), kBlack), kBlack);
    clearGlobalColors();
    // Without a stored colour or a fallback argument the scene light reads white, which changes
    // nothing when multiplied in.
    EXPECT_EQ(globalColor(shaderprop::kSceneLightColor), kWhite);
}

}  // namespace
}  // namespace host
