// The liquid fill: the shader, the sprite's extent in its texture and the clamped level.
#include <gtest/gtest.h>

#include <memory>

#include "core/constants/ShaderConst.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/texture.hpp"
#include "items/framework/LiquidFill.hpp"
#include "tests/items/framework/ItemFixture.hpp"

namespace items_test {
namespace {

// Checks the material values LiquidFill writes for a sprite renderer. Init picks the fill shader
// and stores where the sprite starts in its texture, how much of the height it covers, and the
// level; SetFill changes the level later. The shader needs the extent because a sprite may be only
// a part of a larger texture.
class LiquidFillTest : public ItemFixture {};

TEST_F(LiquidFillTest, TheExtentComesFromTheSpritesRectAndTheLevelIsClamped) {
    auto texture = host::Texture::createRenderTarget(64, 200, "liquids").value();
    struct Case {
        host::PixelRect rect;
        float fill;
        float startY;
        float totalY;
        float shownFill;
    };
    // Start and total are the rect's y and height over the texture's 200: the first rect gives 50
    // / 200 = 0.25 and 100 / 200 = 0.5. The last two levels lie outside 0 to 1 and end at the
    // nearer bound.
    const Case cases[] = {
        {{0, 50, 64, 100}, 0.5f, 0.25f, 0.5f, 0.5f},
        {{0, 0, 64, 200}, 1.0f, 0.0f, 1.0f, 1.0f},
        {{10, 150, 20, 50}, -0.3f, 0.75f, 0.25f, 0.0f},
        {{0, 20, 64, 40}, 1.7f, 0.1f, 0.2f, 1.0f},
    };
    for (const Case& c : cases) {
        auto* renderer = world.createObject("Liquid")->addComponent<host::SpriteRenderer>();
        renderer->setSprite(host::Sprite::create(texture, c.rect, {0.5f, 0.5f}).value());
        LiquidFill::Init(renderer, c.fill);
        const host::Material& material = renderer->material();
        EXPECT_EQ(&material.shader(), host::Shader::find(ShaderConst::FILL));
        EXPECT_FLOAT_EQ(material.getFloat("_StartY"), c.startY);
        EXPECT_FLOAT_EQ(material.getFloat("_TotalY"), c.totalY);
        EXPECT_FLOAT_EQ(material.getFloat("_Fill"), c.shownFill);
    }
}

TEST_F(LiquidFillTest, WithoutASpriteTheWholeHeightAndWithoutARendererNothing) {
    auto* renderer = world.createObject("Empty")->addComponent<host::SpriteRenderer>();
    LiquidFill::Init(renderer, 0.4f);
    // The -1 differs from both expected values, so a property that was never written cannot pass
    // for 0 or 1.
    EXPECT_FLOAT_EQ(renderer->material().getFloat("_StartY", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(renderer->material().getFloat("_TotalY", -1.0f), 1.0f);
    LiquidFill::SetFill(renderer, 0.9f);
    EXPECT_FLOAT_EQ(renderer->material().getFloat("_Fill"), 0.9f);
    // There is no material to look at here; both calls only have to return.
    LiquidFill::Init(nullptr, 0.5f);
    LiquidFill::SetFill(nullptr, 0.5f);
}

}  // namespace
}  // namespace items_test
