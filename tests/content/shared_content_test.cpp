// The content that the item kinds share: the sprite kit every model may reach, and the six places with
// room for them, each drawn and floored up to the border that stops the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/bundle/template.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "tests/content/content_fixture.hpp"

namespace {

using content_test::BuiltContent;

std::shared_ptr<host::AssetBundle> openBundle(const std::string& path) {
    auto bundle = host::AssetBundle::open(path);
    EXPECT_TRUE(bundle) << path << ": " << bundle.error();
    return bundle ? bundle.value() : nullptr;
}

TEST(SharedContent, TheKitHoldsTheDigitListButtonFacesLightsLiquidAndScreens) {
    BuiltContent content;
    host::World world;
    auto kit = openBundle("assets/sprite/kit");
    ASSERT_TRUE(kit);
    const host::bundle::AssetType sprite = host::bundle::AssetType::Sprite;
    for (const char* name : {"0",
                             "1",
                             "2",
                             "3",
                             "4",
                             "5",
                             "6",
                             "7",
                             "8",
                             "9",
                             "btn_up",
                             "btn_down",
                             "btn_square_up",
                             "btn_square_down",
                             "light_on",
                             "light_off",
                             "liquid",
                             "screen_dark",
                             "screen_lit",
                             "screen_grid"})
        EXPECT_TRUE(kit->loadAsset(name, &sprite)) << name;
    const host::bundle::AssetType atlas = host::bundle::AssetType::Atlas;
    auto loaded = kit->loadAsset("digits", &atlas);
    ASSERT_TRUE(loaded) << loaded.error();
    auto digits = host::assetAs<host::AtlasData>(loaded.value());
    ASSERT_TRUE(digits);
    ASSERT_EQ(digits->sprites.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(digits->sprites[i]);
        EXPECT_EQ(digits->sprites[i]->name(), std::to_string(i));
    }
}

// The backgrounds and the ground reach from the left end to the border; the first 32 units keep the
// place's own drawing where it always stood.
TEST(SharedContent, EveryLevelIsDrawnAndFlooredAsWideAsItsBorder) {
    BuiltContent content;
    host::World world;
    const std::pair<int, float> widths[] = {{1, 128}, {2, 64}, {3, 96}, {4, 128}, {5, 128}, {6, 96}};
    for (const auto& [place, width] : widths) {
        const std::string name = "map" + std::to_string(place);
        auto bundle = openBundle("prefabs/map/" + name);
        ASSERT_TRUE(bundle);
        auto tree = host::assetAs<host::Template>(bundle->loadAsset(name + ".prefab").value());
        ASSERT_TRUE(tree) << name;
        host::Object* map = tree->instantiate();
        ASSERT_TRUE(map) << name;
        const host::Object* border = map->find("SceneLayer/Border");
        ASSERT_TRUE(border) << name;
        EXPECT_FLOAT_EQ(border->position().x, width) << name;

        const host::Object* texture = map->find("SceneLayer/Texture");
        ASSERT_TRUE(texture) << name;
        float drawnFrom = 1e9f, drawnTo = -1e9f;
        for (std::size_t i = 0; i < texture->childCount(); ++i) {
            const host::Object* tile = texture->child(i);
            const auto* renderer = tile->getComponent<host::SpriteRenderer>();
            if (!renderer || !renderer->sprite()) continue;
            drawnFrom = std::min(drawnFrom, tile->position().x + renderer->sprite()->localMin().x);
            drawnTo = std::max(drawnTo, tile->position().x + renderer->sprite()->localMax().x);
        }
        EXPECT_LE(drawnFrom, 0.0f) << name;
        EXPECT_GE(drawnTo, width) << name;
        const host::Object* first = map->find("SceneLayer/Texture/Background");
        ASSERT_TRUE(first) << name;
        EXPECT_FLOAT_EQ(first->position().x, 16.0f) << name;

        const host::Object* ground = map->find("Ground");
        ASSERT_TRUE(ground) << name;
        const auto* floor = ground->getComponent<host::BoxCollider>();
        ASSERT_TRUE(floor) << name;
        EXPECT_LE(floor->offset().x - floor->size().x / 2, 0.0f) << name;
        EXPECT_GE(floor->offset().x + floor->size().x / 2, width) << name;
        EXPECT_FLOAT_EQ(floor->offset().y + floor->size().y / 2, 1.92f) << name;
        map->destroyNow();
        bundle->unload();
    }
}

}  // namespace
