// One frame that shows each drawing rule at once; the PNG stays in screenshots/ for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/render/line_renderer.hpp"
#include "scene_fixture.hpp"

namespace host::test {
namespace {

class SceneScreenshotTest : public SceneFixture {
  protected:
    SpriteRenderer* shaded(const char* name, std::shared_ptr<Sprite> sprite, Vec3 position,
                           const char* shader) {
        SpriteRenderer* r = addSprite(name, std::move(sprite), position);
        EXPECT_TRUE(r->material().setShader(shader)) << shader;
        return r;
    }
    // The fill shaders locate the sprite in its texture as fractions of the texture height.
    static void setFillExtent(SpriteRenderer& r) {
        const PixelRect& rect = r.sprite()->rect();
        const float h = static_cast<float>(r.sprite()->texture()->height());
        r.material().setFloat("_StartY", rect.y / h);
        r.material().setFloat("_TotalY", rect.yMax() / h - rect.y / h);
    }
};

TEST_F(SceneScreenshotTest, OrderMirroringLightFillAndWaterInOneFrame) {
    // Z order: green is nearest, red next, blue farthest, by a hundred-thousandth each.
    addSprite("red", white, {0.4f, 2.4f, 1.0f}, {1, 0, 0, 1});
    addSprite("green", white, {0.6f, 2.4f, 0.99999f}, {0, 1, 0, 1});
    addSprite("blue", white, {0.5f, 2.6f, 1.00001f}, {0, 0, 1, 1});

    // A mirrored shelf with a straight and a turned arrow, and an unmirrored arrow beside it.
    Object* shelf = world->createObject("shelf");
    shelf->setPosition({1.6f, 2.4f, 0.0f});
    shelf->setLocalScale({-1.0f, 1.0f, 1.0f});
    addSprite("mirrored", arrow, {0.0f, 0.2f, 0.0f}, kWhite, shelf);
    SpriteRenderer* turned = addSprite("turned", arrow, {0.0f, -0.3f, 0.0f}, kWhite, shelf);
    turned->object().setLocalRotation(90.0f);
    addSprite("plain", arrow, {2.4f, 2.6f, 0.0f});

    // Light: the lit shaders take the scene light, the default shader does not.
    const Color light{0.5f, 0.5f, 0.5f, 1.0f};
    setGlobalColor("_SceneLightColor", light);
    shaded("lit", white, {0.5f, 1.0f, 0}, "Sprites/Lit");
    addSprite("unlit", white, {1.0f, 1.0f, 0});

    // Fill at half of the arrow's own rows (which lie in the middle of its texture).
    SpriteRenderer* fill = shaded("fill", arrow, {1.8f, 1.0f, 0}, "Sprites/FillLit");
    fill->object().setLocalScale({2.0f, 2.0f, 1.0f});
    setFillExtent(*fill);
    fill->material().setFloat("_Fill", 0.5f);

    // Water below y 1.0, and water with fill together.
    SpriteRenderer* water = shaded("water", white, {2.8f, 1.0f, 0}, "Sprites/WaterLit");
    water->material().setFloat("_WaterHeight", 1.0f);
    SpriteRenderer* both = shaded("waterFill", white, {3.5f, 1.0f, 0}, "Sprites/WaterFillLit");
    setFillExtent(*both);
    both->material().setFloat("_Fill", 0.75f);
    both->material().setFloat("_WaterHeight", 0.9f);

    auto* line = world->createObject("line")->addComponent<LineRenderer>();
    line->setPosition(0, {0.2f, 0.3f, 0});
    line->setPosition(1, {3.8f, 0.3f, 0});
    line->setStartWidth(0.1f);
    line->setEndWidth(0.1f);
    line->setColor({1, 1, 0, 1});

    render();

    const Color32 red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255), black = rgb(0, 0, 0);
    EXPECT_EQ(at(0.25f, 2.3f), red);
    EXPECT_EQ(at(0.35f, 2.5f), red) << "red lies nearer than blue";
    EXPECT_EQ(at(0.5f, 2.5f), green) << "green lies nearest";
    EXPECT_EQ(at(0.5f, 2.75f), blue);

    EXPECT_EQ(at(1.5f, 2.6f), green) << "a mirrored parent shows the right half on the left";
    EXPECT_EQ(at(1.7f, 2.6f), red);
    EXPECT_EQ(at(1.6f, 2.0f), red) << "turned by 90 degrees the left half points down";
    EXPECT_EQ(at(1.6f, 2.2f), green);
    EXPECT_EQ(at(2.3f, 2.6f), red);
    EXPECT_EQ(at(2.5f, 2.6f), green);

    const Color32 grey = (kWhite * light).toColor32();
    EXPECT_EQ(at(0.5f, 1.0f), grey);
    EXPECT_EQ(at(1.0f, 1.0f), rgb(255, 255, 255));

    EXPECT_EQ(at(1.6f, 0.9f), (Color{1, 0, 0, 1} * light).toColor32());
    EXPECT_EQ(at(2.0f, 0.9f), (Color{0, 1, 0, 1} * light).toColor32());
    EXPECT_EQ(at(1.6f, 1.1f), black) << "the upper half of the fill stays empty";

    const Color32 underWater = (kWhite * light * kDefaultWaterColor).toColor32();
    EXPECT_TRUE(near(at(2.8f, 0.9f), underWater));
    EXPECT_EQ(at(2.8f, 1.1f), grey);
    EXPECT_TRUE(near(at(3.5f, 0.85f), underWater));
    EXPECT_EQ(at(3.5f, 1.0f), grey);
    EXPECT_EQ(at(3.5f, 1.15f), black);

    EXPECT_EQ(at(2.0f, 0.3f), rgb(255, 255, 0));
    EXPECT_EQ(at(2.0f, 0.45f), black);

    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/render_scene.png";
    ASSERT_TRUE(device->saveScreenshot(path));
    auto saved = Texture::loadPng(path);
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value()->width(), kWidth);
    auto pixels = saved.value()->readPixelsRgb24(RowOrder::TopFirst);
    ASSERT_TRUE(pixels);
    // World (0.5, 2.5) is pixel (50, 49) from the top: the green square.
    const std::uint8_t* p = &pixels.value()[(49 * kWidth + 50) * 3];
    EXPECT_EQ((Color32{p[0], p[1], p[2], 255}), green);
}

}  // namespace
}  // namespace host::test
