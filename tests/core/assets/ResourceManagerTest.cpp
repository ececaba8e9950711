/*
 * Checks how the manager answers requests for cached and uncached paths. Assets are planted
 * straight into the two cache maps, so those requests report their path through the callback
 * before the call returns, while a path whose address is empty reports nothing even after several
 * frames. The manager is reached through a shared instance, so the test takes its entries and its
 * handler out again at the end.
 */
#include "core/assets/ResourceManager.hpp"

#include "core/events/GameEvent.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace assettest {
namespace {

class LoadedLog : public EventObject {
  public:
    void OnLoaded(const BaseEvent& evt) { paths.push_back(*evt.Param<std::string>()); }
    std::vector<std::string> paths;
};

using ResourceManagerTest = AssetFixture;

TEST_F(ResourceManagerTest, CachedPathsFireAtOnceAndDownloadsOfTheEmptyAddressFireNothing) {
    ResourceManager& manager = ResourceManager::Instance();
    LoadedLog log;
    manager.AddCallBack(EventObjectHandler(&log, &LoadedLog::OnLoaded));
    auto asset = std::make_shared<host::TextAsset>("x.bytes", host::Bytes{});
    manager.resources["assets/effect/efc_a"] = asset;
    manager.commonResources["assets/common"] = asset;
    manager.LoadResource("assets/effect/efc_a");
    manager.LoadCommonResource("assets/common");
    manager.LoadAndPushPool("assets/effect/efc_a", 1, 50, 1, 10);
    EXPECT_EQ(log.paths,
              (std::vector<std::string>{"assets/effect/efc_a", "assets/common", "assets/effect/efc_a"}));
    EXPECT_EQ(manager.GetResource("assets/effect/efc_a"), asset);

    EXPECT_EQ(manager.GetPath("assets/effect/efc_b"), "");
    manager.LoadResource("assets/effect/efc_b");
    manager.LoadSprite("assets/sprite/b");
    Frames(5);
    // Still the three cached hits: neither uncached request added a path during the five frames.
    EXPECT_EQ(log.paths.size(), 3u);
    EXPECT_FALSE(manager.GetResource("assets/effect/efc_b"));
    EXPECT_EQ(manager.GetSpritesCount(), 0);
    EXPECT_FALSE(manager.GetAudio("music_a"));

    manager.UnloadResource("assets/effect/efc_a");
    EXPECT_FALSE(manager.GetResource("assets/effect/efc_a"));
    // The log is a local object, so its handler has to leave the shared manager before the
    // function returns.
    manager.RemoveCallBack(EventObjectHandler(&log, &LoadedLog::OnLoaded));
    manager.commonResources.clear();
}

}  // namespace
}  // namespace assettest
