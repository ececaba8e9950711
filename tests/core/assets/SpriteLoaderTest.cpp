/*
 * Runs sprite loaders against a small bundle written to disk and checks what they leave behind.
 * Each load is started, frames are stepped until an event or a filled sprite list shows the
 * outcome, and the shared table is then looked up by path. The record's quoteNum counts the holds
 * on a bundle, so the tests follow it through loading, destruction and disposal. Loaders that
 * unload their bundle, fail, or carry the common flag are expected to leave no record.
 */
#include "core/assets/SpriteLoader.hpp"

#include "core/assets/SpriteLoaderData.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace assettest {
namespace {

using SpriteLoaderTest = AssetFixture;

// Two 2x2 sprites lie side by side on one texture, cup at x 0 and plate at x 2. The sharing test
// expects plate at index 1 of the loaded list.
host::bundle::Writer SpritesBundle() {
    host::bundle::Writer writer;
    writer.add("kitchen.png", AssetType::Texture, host::testing::kRedPng);
    writer.addText("cup", AssetType::Sprite, R"({"texture": "kitchen.png", "rect": [0, 0, 2, 2]})");
    writer.addText("plate", AssetType::Sprite, R"({"texture": "kitchen.png", "rect": [2, 0, 2, 2]})");
    return writer;
}

std::shared_ptr<SpriteLoader> Loader(bool isUnloadAB, bool isCommonRes = false) {
    return std::make_shared<SpriteLoader>("assets/sprite/kitchen", "kitchen", isUnloadAB, isCommonRes);
}

TEST_F(SpriteLoaderTest, TwoLoadersStartedTogetherShareOneRecordAndOneSpriteList) {
    WriteBundle("assets/sprite/kitchen", SpritesBundle());
    EventLog log;
    auto first = Loader(false);
    auto second = Loader(false);
    log.Watch(*first);
    log.Watch(*second);
    first->Load();
    second->Load();
    auto record = Record("assets/sprite/kitchen");
    ASSERT_TRUE(record);
    // No frame has run yet, so both holds are taken inside Load and not on completion.
    EXPECT_EQ(record->quoteNum, 2);
    ASSERT_TRUE(FramesUntil([&] { return log.fired.size() == 2; }));
    EXPECT_EQ(log.fired, std::vector<std::string>(2, LoadEvent::LOAD_COMPLETE));
    ASSERT_EQ(first->resource.size(), 2u);
    EXPECT_EQ(first->resource, second->resource);
    EXPECT_EQ(first->GetSprite("plate"), first->resource[1]);
    EXPECT_FALSE(first->GetSprite("bowl"));

    // Destroy(false) keeps the hold; Destroy(true) lets it go.
    first->Destroy(false);
    EXPECT_EQ(record->quoteNum, 2);
    EXPECT_TRUE(first->resource.empty());
    second->Destroy(true);
    EXPECT_EQ(record->quoteNum, 1);
    SpriteLoaderData holder(first, 1);
    // The reload and the disposal together leave the count where it was, at 1, and the holder
    // gives up its loader.
    first->Load();
    ASSERT_TRUE(FramesUntil([&] { return !first->resource.empty(); }));
    holder.Dispose();
    EXPECT_FALSE(holder.loader);
    EXPECT_EQ(record->quoteNum, 1);
}

TEST_F(SpriteLoaderTest, UnloadingLoaderAloneLeavesNoRecordAndUsableSprites) {
    WriteBundle("assets/sprite/kitchen", SpritesBundle());
    auto loader = Loader(true);
    loader->Load();
    ASSERT_TRUE(FramesUntil([&] { return !loader->resource.empty(); }));
    // With no other loader on the path, the record and the loader's bundle are both gone once the
    // sprites arrive, yet the sprites must still answer with their own data.
    EXPECT_FALSE(Record("assets/sprite/kitchen"));
    EXPECT_FALSE(loader->assetBundle);
    EXPECT_EQ(loader->GetSprite("cup")->rect().width, 2.0f);
}

TEST_F(SpriteLoaderTest, MissingBundleFailsAndALaterLoadTriesAgain) {
    FullLog lines;
    EventLog log;
    auto missing = Loader(false);
    log.Watch(*missing);
    missing->Load();
    ASSERT_TRUE(FramesUntil([&] { return !log.fired.empty(); }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_ERROR});
    EXPECT_EQ(lines.Count("Sprite资源加载失败：" + ClientConfig::GetPath("assets/sprite/kitchen")), 1);
    // A failed load must not leave a record, or the later loader for the same path could join the
    // failure instead of reading the bundle written below.
    EXPECT_FALSE(Record("assets/sprite/kitchen"));

    WriteBundle("assets/sprite/kitchen", SpritesBundle());
    auto again = Loader(false);
    again->Load();
    ASSERT_TRUE(FramesUntil([&] { return !again->resource.empty(); }));

    auto noPath = std::make_shared<SpriteLoader>("", "x", false, false);
    log.Watch(*noPath);
    noPath->Load();
    EXPECT_EQ(log.fired.back(), LoadEvent::LOAD_ERROR);
}

TEST_F(SpriteLoaderTest, CommonResourceLoadsOutsideTheSharedTable) {
    WriteBundle("assets/sprite/kitchen", SpritesBundle());
    auto loader = Loader(false, true);
    loader->Load();
    ASSERT_TRUE(FramesUntil([&] { return !loader->resource.empty(); }));
    EXPECT_FALSE(Record("assets/sprite/kitchen"));
    // The loader keeps its bundle itself here, unlike the unloading loader above, which ends with
    // none.
    EXPECT_TRUE(loader->assetBundle);
}

}  // namespace
}  // namespace assettest
