// The content that the item kinds share: the sprite kit every model may reach, and the six places with
// room for them, each drawn and floored up to the border that stops the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/anim/AnimComponentTypes.hpp"
#include "core/config/BodyData.hpp"
#include "core/config/ConfigManager.hpp"
#include "core/model/SceneModel.hpp"
#include "host/anim/particle_system.hpp"
#include "host/bundle/template.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/physics/box_collider.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "tests/content/content_fixture.hpp"

namespace {

using content_test::BuiltContent;

// Fatal assertions need a function that returns void, so a failed open is recorded with EXPECT and
// reported as null. Callers must check the pointer with ASSERT_TRUE before using it.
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
    // loadAsset takes the type by pointer, so it needs a named variable to point at. Passing it
    // asks for the name as a sprite and not as another kind of asset.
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
    // The count is fatal because the loop below indexes ten entries.
    ASSERT_EQ(digits->sprites.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(digits->sprites[i]);
        // The order matters as well as the content: the sprite at index i has to be the digit i,
        // so index 7 must hold the sprite named "7".
        EXPECT_EQ(digits->sprites[i]->name(), std::to_string(i));
    }
}

// The backgrounds and the ground reach from the left end to the border; the first 32 units keep the
// place's own drawing where it always stood.
TEST(SharedContent, EveryLevelIsDrawnAndFlooredAsWideAsItsBorder) {
    BuiltContent content;
    host::World world;
    // Place number and the x at which its border must stand. Changing a map's width means changing
    // its number here together with its border, backgrounds and ground.
    const std::pair<int, float> widths[] = {{1, 224}, {2, 64}, {3, 160}, {4, 224}, {5, 192}, {6, 160}};
    for (const auto& [place, width] : widths) {
        // The name serves for both the bundle and the asset: place 2 opens "prefabs/map/map2" and
        // loads "map2.prefab".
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
        // The limits start inverted so that the first drawn tile replaces both. If nothing is
        // drawn they keep these values, and both comparisons below fail.
        float drawnFrom = 1e9f, drawnTo = -1e9f;
        for (std::size_t i = 0; i < texture->childCount(); ++i) {
            const host::Object* tile = texture->child(i);
            const auto* renderer = tile->getComponent<host::SpriteRenderer>();
            // Children without a sprite draw nothing and must not widen the measured range. Only
            // direct children of Texture are looked at.
            if (!renderer || !renderer->sprite()) continue;
            // The sprite's local bounds are relative to its object, so adding the position gives
            // the drawn edge. A tile at x 16 whose sprite runs from -16 to 16 covers 0 to 32.
            // Scale is not taken into account.
            drawnFrom = std::min(drawnFrom, tile->position().x + renderer->sprite()->localMin().x);
            drawnTo = std::max(drawnTo, tile->position().x + renderer->sprite()->localMax().x);
        }
        EXPECT_LE(drawnFrom, 0.0f) << name;
        EXPECT_GE(drawnTo, width) << name;
        const host::Object* first = map->find("SceneLayer/Texture/Background");
        ASSERT_TRUE(first) << name;
        // 16 is the middle of the first 32 units, so the place's original drawing has not moved.
        EXPECT_FLOAT_EQ(first->position().x, 16.0f) << name;

        const host::Object* ground = map->find("Ground");
        ASSERT_TRUE(ground) << name;
        const auto* floor = ground->getComponent<host::BoxCollider>();
        ASSERT_TRUE(floor) << name;
        // The offset is the collider's centre, so half the size on either side gives its ends. For
        // place 2, an offset of 32 and a size of 64 reach exactly from 0 to 64. The ground's own
        // position is not added, so these are its local coordinates.
        EXPECT_LE(floor->offset().x - floor->size().x / 2, 0.0f) << name;
        EXPECT_GE(floor->offset().x + floor->size().x / 2, width) << name;
        // The top edge of the floor, centre plus half the height, has to be at the same level in
        // all six places.
        EXPECT_FLOAT_EQ(floor->offset().y + floor->size().y / 2, 1.92f) << name;
        // The tree goes before its bundle, since its renderers still refer to sprites loaded from
        // there. Doing this on each turn keeps maps from piling up in the world.
        map->destroyNow();
        bundle->unload();
    }
}

// The effects that configuration rows name, pooled like the four of every place: each a particle system
// drawn with its own sprite, looping or running once.
TEST(SharedContent, EveryRowEffectIsAParticleSystemThatLoopsOrRunsOnce) {
    BuiltContent content;
    host::World world;
    // The component types have to be registered before a tree is instantiated, because a type the
    // registry does not know is not made.
    AnimComponentTypes::Register();
    // The flag says whether the effect loops. Sparks, fireworks and hearts run once; the others go
    // on until something stops them.
    const std::pair<const char*, bool> effects[] = {
        {"efc_smoke", true},       {"efc_steam", true},   {"efc_bubbles", true},   {"efc_water_spray", true},
        {"efc_fire", true},        {"efc_wind", true},    {"efc_sparks", false},   {"efc_fireworks", false},
        {"efc_music_notes", true}, {"efc_hearts", false}, {"efc_spray_left", true}};
    for (const auto& [name, loops] : effects) {
        SCOPED_TRACE(name);
        auto bundle = openBundle(std::string("assets/effect/") + name);
        ASSERT_TRUE(bundle);
        auto tree = host::assetAs<host::Template>(bundle->loadAsset(std::string(name) + ".prefab").value());
        ASSERT_TRUE(tree);
        host::Object* made = tree->instantiate();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name(), name);
        std::vector<host::ParticleSystem*> systems;
        made->getComponentsInChildren(systems, true);
        // Exactly one system in the whole tree, root included; the fatal check also guards the
        // uses of index 0 below.
        ASSERT_EQ(systems.size(), 1u);
        EXPECT_TRUE(systems[0]->settings().sprite);
        EXPECT_EQ(systems[0]->isLooping(), loops);
        // A limit of one would satisfy the other checks but show a single particle at a time.
        EXPECT_GT(systems[0]->settings().maxParticles, 1);
        made->destroyNow();
        bundle->unload();
    }
}

// The face parts the face machines and tools step through: a body row each, and the character sheet's
// node at the path they look up, carrying the row's sprite at the row's place.
TEST(SharedContent, EveryFacePartHasItsRowAndItsSheetNode) {
    BuiltContent content;
    host::World world;
    auto config = openBundle("prefabs/config/gameconfig");
    ASSERT_TRUE(config);
    // This test fills the SceneModel itself, so it passes on its own without the configuration
    // table tests having run first. The bytes are copied because DeEncrypt changes them in place.
    for (const auto& text : config->loadAllText()) {
        std::vector<std::uint8_t> bytes(text->bytes().begin(), text->bytes().end());
        ConfigManager::DeEncrypt(bytes);
        ConfigManager::Instance().ParserConfig(ConfigManager::GetTableFileName(text->name()), bytes);
    }
    auto sheetBundle = openBundle("prefabs/model/characterresmodel");
    ASSERT_TRUE(sheetBundle);
    auto tree = host::assetAs<host::Template>(sheetBundle->loadAsset("characterresmodel.prefab").value());
    ASSERT_TRUE(tree);
    host::Object* sheet = tree->instantiate();
    ASSERT_TRUE(sheet);
    // Both ends of each range are included, and only feature starts at 0. The leaf is the extra
    // node below the number that carries the sprite: eyes and mouths have one, while the other
    // parts hold the sprite on the numbered node itself.
    const struct {
        const char* row;
        const char* node;
        int first, last;
        const char* leaf;
    } parts[] = {{"eye", "Eye", 1, 15, "/Normal"},
                 {"nose", "Nose", 1, 9, ""},
                 {"brow", "Brow", 1, 46, ""},
                 {"mouth", "Mouth", 1, 26, "/Normal"},
                 {"feature", "Feature", 0, 28, ""}};
    for (const auto& part : parts) {
        for (int id = part.first; id <= part.last; ++id) {
            // For eye 3 the row key is "eye3" and the node path is
            // "Model/Body/Head/Face/Eye/3/Normal". The row and the sheet must therefore use the
            // same numbers, without gaps inside the range.
            const std::string key = std::string(part.row) + std::to_string(id);
            SCOPED_TRACE(key);
            const BodyData* row = SceneModel::Instance().GetBodyData(key);
            ASSERT_TRUE(row);
            const std::string path =
                std::string("Model/Body/Head/Face/") + part.node + "/" + std::to_string(id) + part.leaf;
            host::Object* node = sheet->find(path);
            ASSERT_TRUE(node) << path;
            const auto* renderer = node->getComponent<host::SpriteRenderer>();
            ASSERT_TRUE(renderer && renderer->sprite()) << path;
            // The row and the sheet state the sprite and its place separately, so a change to
            // either one alone fails here.
            EXPECT_EQ(renderer->sprite()->name(), row->sprite);
            // The place is local to the node's parent. For eyes and mouths it is the Normal node
            // that must carry the offset, not the numbered node above it.
            EXPECT_FLOAT_EQ(node->localPosition().x, row->spriteX);
            EXPECT_FLOAT_EQ(node->localPosition().y, row->spriteY);
        }
    }
    // Baby clothing is checked on the sheet only: nodes 1 to 4 must exist and show a sprite, with
    // no configuration row compared.
    for (int id = 1; id <= 4; ++id) {
        host::Object* garment = sheet->find("Model/Body/BabyClothing/" + std::to_string(id));
        ASSERT_TRUE(garment) << id;
        const auto* renderer = garment->getComponent<host::SpriteRenderer>();
        EXPECT_TRUE(renderer && renderer->sprite()) << id;
    }
    // Destroyed while the template and its bundle are still held and before the world goes away.
    sheet->destroyNow();
}

}  // namespace
