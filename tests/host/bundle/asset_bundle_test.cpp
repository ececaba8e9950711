/*
 * Writes bundles into a scratch content folder and checks how they are opened, shared, read,
 * unloaded and released. Opening and loading come in two forms: direct calls that return a result
 * at once, and requests that finish in a later frame and need the world to step. Template sprites
 * are found through other open bundles, so the sheet has to be opened before the model that uses
 * it. Loaded assets outlive their bundle until nothing holds them and a release is run.
 */
#include "host/bundle/asset_bundle.hpp"

#include <gtest/gtest.h>

#include "host/bundle/template.hpp"
#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace host {
namespace {

using bundle::AssetType;
using bundle::Writer;
using testing::kRedPng;

// A sprite sheet bundle and a model bundle whose template shows one of its sprites.
void writeKitchen(const testing::ScratchContent& content) {
    // Both sprites are cut from one 4 pixel wide texture: "cup" is the left 2x2 square and "plate"
    // the one beside it, with rects given as x, y, width, height.
    Writer sprites;
    sprites.add("kitchen.png", AssetType::Texture, kRedPng);
    sprites.addText("cup", AssetType::Sprite,
                    R"({"texture": "kitchen.png", "rect": [0, 0, 2, 2], "pivot": [0.5, 0]})");
    sprites.addText("plate", AssetType::Sprite, R"({"texture": "kitchen.png", "rect": [2, 0, 2, 2]})");
    content.write("assets/sprite/kitchen", sprites);
    Writer model;
    // The sprite is named by asset and bundle path, so the model bundle holds no copy of it.
    model.addText("cup01.prefab", AssetType::Template,
                  R"({"version": 1, "root": {"name": "Cup01", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "cup", "bundle": "assets/sprite/kitchen"}}}]}})");
    content.write("prefabs/model/cup01", model);
}

TEST(AssetBundle, OpenSucceedsOrFailsInALaterFrame) {
    testing::ScratchContent content("open");
    writeKitchen(content);
    World world;
    // The routine gets this by reference as a parameter. A capture would live in the temporary
    // lambda, which is gone by the time the routine resumes.
    struct Seen {
        std::shared_ptr<BundleRequest> good, missing;
        bool doneAtOnce = true;
        std::uint64_t asked = 0, resumed = 0;
    } seen;
    Tracked owner;
    // Asks from inside a frame, as the system's routines do.
    world.startRoutine(owner, [](Seen& s) -> Routine {
        co_await nextFrame();
        s.asked = host::world().time().frameCount;
        s.good = AssetBundle::openAsync("prefabs/model/cup01");
        s.missing = AssetBundle::openAsync("prefabs/model/none");
        // Read before the first wait, to show that neither request finishes inside the call that
        // made it, not even the one that fails.
        s.doneAtOnce = s.good->done() || s.missing->done();
        co_await waitFor(s.good);
        co_await waitFor(s.missing);
        s.resumed = host::world().time().frameCount;
    }(seen));
    for (int i = 0; i < 4; ++i) world.step();

    EXPECT_FALSE(seen.doneAtOnce);
    // The two waits together must take at least one frame.
    EXPECT_GT(seen.resumed, seen.asked);
    ASSERT_TRUE(seen.good && seen.good->done());
    ASSERT_TRUE(seen.good->bundle);
    EXPECT_TRUE(seen.good->error().empty());
    // A failed open still counts as done, otherwise a routine waiting for it would never go on.
    ASSERT_TRUE(seen.missing->done());
    EXPECT_FALSE(seen.missing->bundle);
    EXPECT_NE(seen.missing->error().find("prefabs/model/none"), std::string::npos);
}

TEST(AssetBundle, OpenIsSharedAndRefusesPathsOutOfTheContentFolder) {
    testing::ScratchContent content("shared");
    writeKitchen(content);
    auto first = AssetBundle::open("prefabs/model/cup01");
    auto second = AssetBundle::open("prefabs/model/cup01");
    ASSERT_TRUE(first && second);
    // The second open returns the same object, not a second reading of the file.
    EXPECT_EQ(first.value(), second.value());
    EXPECT_EQ(AssetBundle::findOpen("prefabs/model/cup01"), first.value());
    // Unloading drops the bundle from the open list although first and second still hold the
    // object, so the next open has to make a new one.
    first.value()->unload();
    EXPECT_FALSE(AssetBundle::findOpen("prefabs/model/cup01"));
    auto reopened = AssetBundle::open("prefabs/model/cup01");
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened.value(), first.value());

    // Climbing out, absolute paths, empty parts, backslashes, an empty path and a leading "./" are
    // all refused.
    for (const char* path : {"../secret", "/etc/passwd", "a/../../b", "a//b", "a\\b", "", "./a"}) {
        EXPECT_FALSE(AssetBundle::open(path)) << path;
    }
}

TEST(AssetBundle, DamagedFilesFailWithAReasonAndNoCrash) {
    testing::ScratchContent content("damaged");
    Writer writer;
    writer.addText("item.bytes", AssetType::Text, "rows");
    // Four assets that are stored correctly but fail when loaded: a misspelt key, bytes that are
    // no image, a texture that does not exist and a rect with a string for its width.
    writer.addText("broken.prefab", AssetType::Template, R"({"version": 1, "root": {"nam": "x"}})");
    writer.addText("tiny", AssetType::Texture, "not a png");
    writer.addText("lost", AssetType::Sprite, R"({"texture": "nowhere"})");
    writer.addText("odd", AssetType::Sprite, R"({"texture": "tiny", "rect": [0, 0, "w", 1]})");
    Bytes file = writer.finish();
    content.write("prefabs/config/good", file);
    Bytes flipped = file;
    // Changes the last byte of the file and leaves the rest as it was, so the bundle still opens
    // and "item" still loads.
    flipped.back() ^= 1;
    content.write("prefabs/config/flipped", flipped);
    // 20 bytes are too few for the bundle to open at all, unlike the flipped file.
    content.write("prefabs/config/cut", Bytes(file.begin(), file.begin() + 20));
    content.write("prefabs/config/junk", Bytes(100, 0x5a));

    EXPECT_FALSE(AssetBundle::open("prefabs/config/cut"));
    EXPECT_FALSE(AssetBundle::open("prefabs/config/junk"));
    auto flippedBundle = AssetBundle::open("prefabs/config/flipped");
    ASSERT_TRUE(flippedBundle) << "a damaged asset spoils only itself";
    EXPECT_TRUE(flippedBundle.value()->loadAsset("item"));

    auto bundle = AssetBundle::open("prefabs/config/good").value();
    // The last name was never written; it has to fail with a reason just like the damaged ones.
    for (const char* name : {"broken.prefab", "tiny", "lost", "odd", "missing"}) {
        auto asset = bundle->loadAsset(name);
        EXPECT_FALSE(asset) << name;
        EXPECT_FALSE(asset.error().empty()) << name;
    }
}

TEST(AssetBundle, LoadsAllTextAndAllSpritesInBundleOrder) {
    testing::ScratchContent content("all");
    writeKitchen(content);
    Writer config;
    config.addText("item.bytes", AssetType::Text, "one");
    config.addText("compose.bytes", AssetType::Text, "two");
    // A texture placed between the texts, which the text load has to pass over without upsetting
    // the order.
    config.add("logo", AssetType::Texture, kRedPng);
    config.addText("tops.bytes", AssetType::Text, "three");
    content.write("prefabs/config/gameconfig", config);

    World world;
    auto bundle = AssetBundle::open("prefabs/config/gameconfig").value();
    auto texts = bundle->loadAllTextAsync();
    auto sheet = AssetBundle::open("assets/sprite/kitchen").value()->loadAllSpritesAsync();
    // Even with the bundle already open, the request does not finish in the call itself.
    EXPECT_FALSE(texts->done());
    world.step();
    world.step();
    ASSERT_TRUE(texts->done() && sheet->done());
    ASSERT_EQ(texts->assets.size(), 3u);
    // assetName drops the extension, while name keeps it.
    EXPECT_EQ(texts->assets[0]->assetName(), "item");
    EXPECT_EQ(texts->assets[0]->name(), "item.bytes");
    EXPECT_EQ(texts->assets[1]->text(), "two");
    EXPECT_EQ(texts->assets[2]->assetName(), "tops");
    ASSERT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->sprites[0]->name(), "cup");
    EXPECT_EQ(sheet->sprites[1]->rect(), (PixelRect{2, 0, 2, 2}));
    // The pivot is stored as a fraction of the rect: 0.5 * 2 pixels = 1 across, and 0 stays 0.
    EXPECT_EQ(sheet->sprites[0]->pivotPixels(), (Vec2{1, 0}));
}

TEST(AssetBundle, NamedAssetLoadsLaterAndIsTheSameObjectWhileOpen) {
    testing::ScratchContent content("named");
    writeKitchen(content);
    World world;
    auto bundle = AssetBundle::open("assets/sprite/kitchen").value();
    // Lookup ignores case: this finds the asset written as "cup".
    auto request = bundle->loadAssetAsync("CUP");
    auto missing = bundle->loadAssetAsync("bowl");
    EXPECT_FALSE(request->done());
    world.step();
    world.step();
    ASSERT_TRUE(request->done() && missing->done());
    ASSERT_TRUE(assetAs<SpriteAsset>(request->asset));
    // Compares pointers: a direct load after the request gives the same object back.
    EXPECT_EQ(request->asset, bundle->loadAsset("cup").value());
    EXPECT_FALSE(missing->asset);
    EXPECT_NE(missing->error().find("bowl"), std::string::npos);
}

TEST(AssetBundle, UnloadKeepsInstancesAndLoadedAssetsAlive) {
    testing::ScratchContent content("unload");
    writeKitchen(content);
    World world;
    // Has to be open before the template is loaded, or its sprite reference would not resolve.
    auto sheet = AssetBundle::open("assets/sprite/kitchen").value();
    auto model = AssetBundle::open("prefabs/model/cup01").value();
    auto cup = assetAs<Template>(model->loadAsset("cup01.prefab").value());
    ASSERT_TRUE(cup);
    // A handle rather than a raw pointer, since the object is destroyed further down.
    Handle<Object> first = cup->instantiate();
    model->unload();
    sheet->unload();
    EXPECT_FALSE(model->loaded());
    // An unloaded bundle refuses new loads, even of an asset that it has already handed out.
    EXPECT_FALSE(model->loadAsset("cup01.prefab"));

    // Instances made before and after the unload both show the sprite of the unloaded sheet.
    Handle<Object> second = cup->instantiate();
    for (const Handle<Object>& made : {first, second}) {
        ASSERT_TRUE(made);
        auto* renderer = made->getComponent<SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite());
        EXPECT_EQ(renderer->sprite()->name(), "cup");
        // The width of the whole sheet, not of the 2 pixel cup, so the texture behind the sprite
        // is still there as well.
        EXPECT_EQ(renderer->sprite()->texture()->width(), 4);
    }

    // Nothing is released while the template and the instances hold it; everything once they are gone.
    std::weak_ptr<Sprite> sprite = first->getComponent<SpriteRenderer>()->sprite();
    // The sprite is watched through a weak pointer, so the test itself does not keep it alive.
    assets::releaseUnused();
    EXPECT_FALSE(sprite.expired());
    first->destroyNow();
    second->destroyNow();
    // Drops the last of the three holders, after the two instances.
    cup.reset();
    EXPECT_FALSE(sprite.expired()) << "kept until a release";
    assets::releaseUnused();
    EXPECT_TRUE(sprite.expired());
}

TEST(AssetBundle, ReferenceToABundleThatIsNotOpenIsAWarningNotAFailure) {
    testing::ScratchContent content("notopen");
    writeKitchen(content);
    World world;
    // Set up before the load, because the warning comes while the template is loaded and not when
    // it is instantiated.
    testing::LogCapture log;
    auto cup = assetAs<Template>(
        AssetBundle::open("prefabs/model/cup01").value()->loadAsset("cup01.prefab").value());
    ASSERT_TRUE(cup);
    EXPECT_TRUE(log.mentions("assets/sprite/kitchen"));
    Object* made = cup->instantiate();
    ASSERT_TRUE(made);
    // The renderer is still made, just without a sprite.
    EXPECT_FALSE(made->getComponent<SpriteRenderer>()->sprite());
}

TEST(AssetBundle, ManifestBundleGivesDependencyOrder) {
    testing::ScratchContent content("manifest");
    // The kitchen and steam are direct dependencies of cup01; fx is reached through steam alone.
    auto manifest =
        bundle::Manifest::build({{"prefabs/model/cup01", {"assets/sprite/kitchen", "assets/effect/steam"}},
                                 {"assets/effect/steam", {"assets/sprite/fx"}},
                                 {"assets/sprite/kitchen", {}},
                                 {"assets/sprite/fx", {}}});
    Writer writer;
    writer.addText(bundle::kManifestAsset, AssetType::Manifest, manifest.value().toJson());
    content.write(bundle::kManifestBundle, writer);

    World world;
    auto open = AssetBundle::openAsync(bundle::kManifestBundle);
    // One step is enough for the open, and another for the load below.
    world.step();
    ASSERT_TRUE(open->bundle);
    auto load = open->bundle->loadAssetAsync(bundle::kManifestAsset);
    world.step();
    auto loaded = assetAs<ManifestAsset>(load->asset);
    ASSERT_TRUE(loaded) << load->error();
    // The manifest is read after its bundle has been unloaded, so the loaded asset must not depend
    // on the open file.
    open->bundle->unload();
    // A dependency comes before whatever needs it, so fx stands ahead of steam, and cup01 itself
    // is not in the list. Steam precedes the kitchen although cup01 names the kitchen first.
    EXPECT_EQ(loaded->manifest().allDependencies("prefabs/model/cup01"),
              (std::vector<std::string>{"assets/sprite/fx", "assets/effect/steam", "assets/sprite/kitchen"}));
}

}  // namespace
}  // namespace host
