// The blur and grey shaders, which the combined frame does not show.
#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace host::test {
namespace {

using ShaderEffectsTest = SceneFixture;

TEST_F(ShaderEffectsTest, BlurSpreadsTheEdgeByItsOffsetAndZeroIsSharp) {
    // A white square from x 1.8 to 2.2.
    SpriteRenderer* r = addSprite("chart", white, {2.0f, 1.5f, 0});
    ASSERT_TRUE(r->material().setShader("Custom/Blur"));
    r->material().setFloat("_Offset", 0.0f);
    render();
    EXPECT_EQ(at(2.25f, 1.5f), rgb(0, 0, 0));
    EXPECT_EQ(at(2.15f, 1.5f), rgb(255, 255, 255));

    // The offset is a fraction of the texture (80 pixels wide; the sprite covers 40 of them): 0.125 of the
    // texture is a quarter of the sprite, 0.1 world units.
    r->material().setFloat("_Offset", 0.125f);
    render();
    const Color32 spread = at(2.25f, 1.5f);
    EXPECT_GT(spread.r, 20);
    EXPECT_LT(spread.r, 100);
    EXPECT_EQ(at(2.35f, 1.5f), rgb(0, 0, 0));
    EXPECT_EQ(at(2.0f, 1.5f), rgb(255, 255, 255));
}

TEST_F(ShaderEffectsTest, GreyShowsTheTextureInGreyAndFollowsNewPixels) {
    SpriteRenderer* r = addSprite("arrow", arrow, {2.0f, 1.5f, 0});
    ASSERT_TRUE(r->material().setShader("Custom/UIGrey"));
    render();
    const Color32 left = at(1.9f, 1.5f), right = at(2.1f, 1.5f);
    EXPECT_EQ(left.r, left.g);
    EXPECT_EQ(left.g, left.b);
    EXPECT_NEAR(left.r, 76, 2);    // red
    EXPECT_NEAR(right.r, 149, 2);  // green

    std::vector<std::uint8_t> blue(80 * 40 * 3, 0);
    for (size_t i = 2; i < blue.size(); i += 3) blue[i] = 255;
    ASSERT_TRUE(atlas->setPixelsRgb24(80, 40, blue, RowOrder::BottomFirst));
    render();
    EXPECT_NEAR(at(1.9f, 1.5f).r, 28, 2);
}

}  // namespace
}  // namespace host::test
