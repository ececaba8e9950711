/*
 * Tests AssetBundleManager from start-up through the character sheet to the release of assets. The
 * manager is one shared instance, so AssetFixture resets its tables and counters around each test.
 * A typical test writes bundles into the scratch content folder, binds an EventLog, calls the
 * manager and then runs frames until the expected event arrives. The log has to be bound before
 * the call, because some events fire inside it.
 */
#include "core/assets/AssetBundleManager.hpp"

#include <filesystem>

#include "core/anim/SpriteAssets.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace assettest {
namespace {

using AssetBundleManagerTest = AssetFixture;

// A small character sheet: four children with a sprite list each.
host::bundle::Writer SheetBundle() {
    host::bundle::Writer writer;
    writer.add("sheet.png", AssetType::Texture, host::testing::kRedPng);
    const char* sprites[] = {"tops1", "body1", "eye1", "fronthair1"};
    for (int i = 0; i < 4; ++i) {
        writer.addText(sprites[i], AssetType::Sprite,
                       R"({"texture": "sheet.png", "rect": [)" + std::to_string(i) + R"(, 0, 1, 1]})");
    }
    const std::pair<const char*, const char*> lists[] = {
        {"clothing", "tops1"}, {"body", "body1"}, {"face", "eye1"}, {"hair", "fronthair1"}};
    std::string children;
    for (const auto& [list, sprite] : lists) {
        // Each list starts with an empty place, so a list with one sprite has size 2 and lookups
        // by name have to cope with a null entry.
        writer.addText(
            list, AssetType::Atlas,
            std::string(R"({"sprites": [null, {"asset": ")") + sprite + R"(", "type": "sprite"}]})");
        std::string childName = list;
        // Turns the first letter into a capital, so the atlas "clothing" belongs to the child
        // "Clothing". This holds for lower case ASCII names, which all four are.
        childName[0] = static_cast<char>(childName[0] - 'a' + 'A');
        if (!children.empty()) children += ", ";
        // Each child refers to its atlas through a SpriteAssets component, which is where the
        // manager's four lists get their sprites.
        children += R"({"name": ")" + childName +
                    R"(", "components": [{"type": "SpriteAssets", "enabled": true,
            "fields": {"data": {"asset": ")" +
                    list + R"(", "type": "atlas"}}}]})";
    }
    writer.addText(
        "characterresmodel.prefab", AssetType::Template,
        R"({"version": 1, "root": {"name": "characterresmodel", "children": [)" + children + "]}}");
    return writer;
}

// Looks at the last event alone: an error followed by a completion counts as completed, an error
// by itself does not. A log that is used for a second load must be cleared first.
bool Completed(const EventLog& log) {
    return !log.fired.empty() && log.fired.back() == LoadEvent::LOAD_COMPLETE;
}

TEST_F(AssetBundleManagerTest, ConstructionKeepsTheFourShadersAndTheFontEntry) {
    AssetBundleManager& manager = AssetBundleManager::Instance();
    for (const char* shader :
         {"Sprites/Lit", "Sprites/FillLit", "Sprites/WaterLit", "Sprites/WaterFillLit"}) {
        ASSERT_TRUE(manager.GetShader(shader)) << shader;
        EXPECT_EQ(manager.GetShader(shader)->name(), shader);
    }
    EXPECT_FALSE(manager.GetShader("Sprites/Default"));
    // Checks the key and not the value, because the entry holds null until Init has loaded the
    // font. Using operator[] here would create the entry and prove nothing.
    EXPECT_TRUE(manager.commonResources.contains("assets/font/myfont"));
    EXPECT_FALSE(manager.GetTopsIcon(1));
}

TEST_F(AssetBundleManagerTest, InitLoadsTheManifestAndKeepsTheFontBundle) {
    WriteManifest({{"prefabs/model/cup01", {"assets/sprite/kitchen"}}, {"assets/sprite/kitchen", {}}});
    host::bundle::Writer fontBundle;
    // Placeholder bytes are enough, since the test checks that the asset is loaded and kept and
    // draws no text with it.
    fontBundle.addText("myfont.ttf", AssetType::Font, "not really a font");
    WriteBundle("assets/font/myfont", fontBundle);
    EventLog log;
    // Bound before InitManager, which watches with a log of its own and unbinds it again. This one
    // stays bound and shows that manifest and font together end in a single completion event.
    log.Watch(AssetBundleManager::Instance());
    InitManager();
    AssetBundleManager& manager = AssetBundleManager::Instance();
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_COMPLETE});
    ASSERT_TRUE(manager.manifest);
    EXPECT_EQ(manager.GetDependencies("prefabs/model/cup01"),
              std::vector<std::string>{"assets/sprite/kitchen"});
    EXPECT_FALSE(manager.mainAssetBundle) << "the manifest bundle is unloaded once read";
    ASSERT_TRUE(manager.font);
    ASSERT_TRUE(manager.commonResources["assets/font/myfont"]);
    EXPECT_TRUE(manager.commonResources["assets/font/myfont"]->loaded()) << "kept for the whole run";
}

TEST_F(AssetBundleManagerTest, CharacterSheetFillsTheFourListsAndLoadsOnce) {
    WriteBundle("prefabs/model/characterresmodel", SheetBundle());
    AssetBundleManager& manager = AssetBundleManager::Instance();
    EventLog log;
    log.Watch(manager);
    manager.LoadCharacterResources();
    // Arrives while the first load is still under way, so it has to join that load instead of
    // starting another.
    manager.LoadCharacterResources();
    ASSERT_TRUE(FramesUntil([&] { return Completed(log); }));
    // Two more frames give a second completion event the time to show up, if there were one.
    Frames(2);
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_COMPLETE})
        << "one sheet load for both calls";
    ASSERT_TRUE(manager.characterResModel);
    // The sheet is an object in the world that serves as a store for the lists, so it stays
    // inactive.
    EXPECT_FALSE(manager.characterResModel->activeSelf());
    EXPECT_EQ(manager.needLoadResNum, 0);

    EXPECT_EQ(manager.GetClothingSprite("tops1")->name(), "tops1");
    EXPECT_EQ(manager.GetBodySprite("body1")->name(), "body1");
    EXPECT_EQ(manager.GetFaceSprite("eye1")->name(), "eye1");
    EXPECT_EQ(manager.GetHairSprite("fronthair1")->name(), "fronthair1");
    EXPECT_EQ(manager.bodySprites.size(), 2u) << "an empty place in the list stays";
    EXPECT_FALSE(manager.GetBodySprite("tops1")) << "each list holds its own sprites";
    EXPECT_FALSE(manager.GetClothingSprite(""));

    // No frame runs between this call and the check, so the event must come from inside the call.
    manager.LoadCharacterResources();
    EXPECT_EQ(log.fired.size(), 2u) << "fired at once when the sheet is there";
}

// No sheet has been written, so the load fails. The error is followed by a completion, so that
// code waiting for LOAD_COMPLETE alone is not stuck.
TEST_F(AssetBundleManagerTest, FailedCharacterSheetFiresAnErrorAndLetsWaitersGoOn) {
    FullLog lines;
    AssetBundleManager& manager = AssetBundleManager::Instance();
    EventLog log;
    log.Watch(manager);
    manager.LoadCharacterResources();
    ASSERT_TRUE(FramesUntil([&] { return Completed(log); }));
    EXPECT_EQ(log.fired, (std::vector<std::string>{LoadEvent::LOAD_ERROR, LoadEvent::LOAD_COMPLETE}));
    EXPECT_EQ(lines.Count("角色资源加载失败"), 1);
    EXPECT_FALSE(manager.characterResModel);
    EXPECT_FALSE(manager.GetBodySprite("body1"));
    EXPECT_EQ(manager.needLoadResNum, 0);

    // The next call tries the sheet again.
    WriteBundle("prefabs/model/characterresmodel", SheetBundle());
    // Without this, Completed would still see the old completion as the last entry, and
    // FramesUntil would return without running a frame.
    log.fired.clear();
    manager.LoadCharacterResources();
    ASSERT_TRUE(FramesUntil([&] { return Completed(log); }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_COMPLETE});
    EXPECT_TRUE(manager.GetBodySprite("body1"));
}

TEST_F(AssetBundleManagerTest, DemoCharacterSheetCarriesItsSpriteLists) {
    const std::string demo = PEBBLE_TEST_CONTENT_DIR;
    // The demo content is a separate build product, so its absence skips the test instead of
    // failing it.
    if (!std::filesystem::exists(demo + "/prefabs/model/characterresmodel")) {
        GTEST_SKIP() << "demo content not built";
    }
    // The content folder is a global setting. It is pointed at the demo here and put back to the
    // scratch folder at the end of the test.
    host::files::setContentFolder(demo + "/");
    InitManager();
    AssetBundleManager& manager = AssetBundleManager::Instance();
    EventLog log;
    log.Watch(manager);
    manager.LoadCharacterResources();
    ASSERT_TRUE(FramesUntil([&] { return Completed(log); }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_COMPLETE});
    for (const auto* list :
         {&manager.clothingSprites, &manager.bodySprites, &manager.faceSprites, &manager.hairSprites}) {
        EXPECT_FALSE(list->empty());
    }
    // The first sprite supplies the name for the lookup below, so an empty first place has to end
    // the test here.
    ASSERT_TRUE(manager.bodySprites.front());
    EXPECT_EQ(manager.GetBodySprite(manager.bodySprites.front()->name()), manager.bodySprites.front());
    host::files::setContentFolder(content_.folder());
}

TEST_F(AssetBundleManagerTest, UnusedAssetsAreReleasedAtMostEveryFiveSecondsUnlessForced) {
    AssetBundleManager& manager = AssetBundleManager::Instance();
    // lastUnloadTime starts at 0, so the world must be more than five seconds old before an
    // unforced call does anything. At 60 frames a second this is six seconds.
    Frames(6 * 60);
    float first = static_cast<float>(world_.time().time);
    manager.UnloadUnusedAssets(false);
    EXPECT_FLOAT_EQ(manager.lastUnloadTime, first);
    Frames(60);
    manager.UnloadUnusedAssets(false);
    EXPECT_FLOAT_EQ(manager.lastUnloadTime, first) << "within 5 s: nothing";
    // One second after the last release an unforced call was ignored; the forced one runs and
    // moves lastUnloadTime as well.
    manager.UnloadUnusedAssets(true);
    EXPECT_FLOAT_EQ(manager.lastUnloadTime, static_cast<float>(world_.time().time));

    // What nothing holds is let go.
    host::bundle::Writer writer = PlainBundle();
    auto bundle = host::AssetBundle::fromBytes("scratch", writer.finish());
    ASSERT_TRUE(bundle);
    // "note" finds the asset stored as "note.bytes". The returned pointer is dropped at once, so
    // the test itself holds nothing that could keep the asset alive.
    ASSERT_TRUE(bundle.value()->loadAsset("note"));
    std::size_t kept = host::assets::keptCount();
    bundle.value()->unload();
    // Has to be forced, because the previous release happened at this same world time.
    manager.UnloadUnusedAssets(true);
    // Compared with less-than and not an exact number, since other unheld assets may go in the
    // same pass.
    EXPECT_LT(host::assets::keptCount(), kept);
}

TEST_F(AssetBundleManagerTest, ClearAssetsWithDisposeForgetsEverySharedBundle) {
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    AssetBundleManager& manager = AssetBundleManager::Instance();
    auto [record, created] =
        manager.TakeRecord(ClientConfig::GetPath("prefabs/model/cup01"), "prefabs/model/cup01");
    ASSERT_TRUE(created);
    ASSERT_TRUE(FramesUntil([&] { return record->Opened(); }));
    // No loader runs in this test, so the opened bundle is handed to the record by hand. Otherwise
    // the record would have no bundle, and the check that it is cleared would pass without proving
    // anything.
    record->assetBundle = record->www->bundle;
    manager.ClearAssets(false);
    EXPECT_EQ(manager.loadedResources.size(), 1u);
    manager.ClearAssets(true);
    EXPECT_TRUE(manager.loadedResources.empty());
    // The local pointer keeps the record alive after the table dropped it, which makes it visible
    // that the bundle was taken out of the record too.
    EXPECT_FALSE(record->assetBundle);
    EXPECT_FALSE(host::AssetBundle::findOpen("prefabs/model/cup01")) << "the bundle was unloaded";
}

}  // namespace
}  // namespace assettest
