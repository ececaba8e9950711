/*
 * Tests ResourceLoader together with the records it shares through AssetBundleManager. Load either
 * fires an event at once or hands the loader to the fixture's queue; each Frame then starts queued
 * loaders within the budget and steps the world. Loaders of one bundle share a record in
 * loadedResources, whose quoteNum counts its users, while loadingResNum counts the loads in
 * flight. Most tests wait for an event or a resource and then check that records and counts have
 * gone back to where they should be. Dependencies come from a manifest, which has to be written
 * before InitManager reads it.
 */
#include "core/assets/ResourceLoader.hpp"

#include "host/bundle/template.hpp"
#include "tests/core/assets/AssetFixture.hpp"

namespace assettest {
namespace {

using ResourceLoaderTest = AssetFixture;

// Returns a shared pointer because the queue takes shared ownership of a loader. keepSprites asks
// for sprite dependencies to stay loaded after their last user has released them.
std::shared_ptr<ResourceLoader> Loader(const std::string& path, const std::string& name,
                                       bool keepSprites = false) {
    return std::make_shared<ResourceLoader>(path, name, keepSprites);
}

// ModelBundle names each root after its template, so the root name tells which asset of a bundle
// was loaded. An asset that is not a template gives an empty string, which fails the comparison
// instead of crashing.
std::string RootName(const std::shared_ptr<host::Asset>& asset) {
    auto made = host::assetAs<host::Template>(asset);
    return made ? made->root().name : "";
}

TEST_F(ResourceLoaderTest, LoadFiresAtOnceWithoutPathOrWithResourceAndQueuesNothing) {
    EventLog log;
    auto noPath = Loader("", "x.prefab");
    log.Watch(*noPath);
    noPath->Load();
    auto done = Loader("prefabs/model/cup01", "cup01.prefab");
    log.Watch(*done);
    // Any asset will do, since it is its presence that makes Load complete at once. The cup01
    // bundle is not even written in this test.
    done->resource = host::assetAs<host::Asset>(std::make_shared<host::TextAsset>("x.bytes", host::Bytes{}));
    done->Load();
    // No frame has run, so both events came from inside Load, in the order of the two calls.
    EXPECT_EQ(log.fired, (std::vector<std::string>{LoadEvent::LOAD_ERROR, LoadEvent::LOAD_COMPLETE}));
    EXPECT_TRUE(queue_.empty());
}

// Records are looked up by path, so with mixed case two spellings of one bundle would end up with
// two records.
TEST_F(ResourceLoaderTest, NamesAreLowerCased) {
    auto loader = Loader("Prefabs/Model/Cup01", "Cup01.prefab");
    EXPECT_EQ(loader->path, "prefabs/model/cup01");
    EXPECT_EQ(loader->resourceName, "cup01.prefab");
}

TEST_F(ResourceLoaderTest, TwoLoadersOfOneBundleShareItsRecordAndItsFirstAsset) {
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01", "other"}));
    EventLog log;
    auto first = Loader("prefabs/model/cup01", "cup01.prefab");
    auto second = Loader("prefabs/model/cup01", "other.prefab");
    log.Watch(*first);
    log.Watch(*second);
    first->Load();
    second->Load();
    // One frame is enough to start both loaders, as the budget allows 12, but both are still in
    // flight after it. That is the moment when the shared record shows a count of 2.
    Frame();
    // Holding the record here lets the test look at it after the manager has removed it from the
    // table.
    auto record = Record("prefabs/model/cup01");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->quoteNum, 2);
    EXPECT_EQ(AssetBundleManager::Instance().loadingResNum, 2);

    ASSERT_TRUE(FramesUntil([&] { return log.fired.size() == 2; }));
    EXPECT_EQ(RootName(first->resource), "cup01");
    EXPECT_EQ(second->resource, first->resource) << "one asset per bundle";
    EXPECT_FALSE(Record("prefabs/model/cup01")) << "unloaded after the second completion";
    EXPECT_FALSE(record->assetBundle);
    // The in-flight count may drop later than the completion event, so a few frames pass before it
    // is checked.
    Frames(2);
    EXPECT_EQ(AssetBundleManager::Instance().loadingResNum, 0);

    // Once the record is gone a loader of the bundle loads its own asset.
    auto third = Loader("prefabs/model/cup01", "other.prefab");
    log.Watch(*third);
    third->Load();
    ASSERT_TRUE(FramesUntil([&] { return log.fired.size() == 3; }));
    // The second loader asked for this same asset and was given "cup01". Getting "other" now shows
    // that the sharing ended with the record.
    EXPECT_EQ(RootName(third->resource), "other");
    EXPECT_EQ(log.fired, std::vector<std::string>(3, LoadEvent::LOAD_COMPLETE));
}

TEST_F(ResourceLoaderTest, CommonFontBundleIsNeverOpenedOrCountedByALoader) {
    WriteManifest({{"prefabs/model/cup01", {"assets/font/myfont", "assets/sprite/kitchen"}},
                   {"assets/font/myfont", {}},
                   {"assets/sprite/kitchen", {}}});
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    WriteBundle("assets/sprite/kitchen", PlainBundle());
    // No font file at all: a loader that tried to open it would log a failed dependency.
    FullLog lines;
    // The log capture is already running here, so the one failure line from the manager's own
    // attempt at the font is counted below.
    InitManager();
    EXPECT_EQ(lines.Count("字体资源加载失败"), 1);

    EventLog log;
    auto loader = Loader("prefabs/model/cup01", "cup01.prefab");
    log.Watch(*loader);
    loader->Load();
    bool fontSeen = false, kitchenSeen = false;
    // The condition runs before each frame and keeps what it has seen, because a dependency record
    // may be gone again by the time the load is over. Seeing the kitchen record proves that the
    // sampling works, which gives the missing font record its meaning.
    ASSERT_TRUE(FramesUntil([&] {
        fontSeen |= Record("assets/font/myfont") != nullptr;
        kitchenSeen |= Record("assets/sprite/kitchen") != nullptr;
        return !log.fired.empty();
    }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_COMPLETE});
    EXPECT_FALSE(fontSeen);
    EXPECT_TRUE(kitchenSeen);
    EXPECT_EQ(lines.Count("依赖资源加载失败"), 0);
    // Just the font entry from the start is there: the load added no common bundle.
    EXPECT_EQ(AssetBundleManager::Instance().commonResources.size(), 1u);
}

// The completion handler still finds the dependencies loaded; they go at the end of the frame.
class DependencyProbe : public EventObject {
  public:
    // Takes the sample inside the event, since a check after FramesUntil would already see the
    // state after the release. Record is public and static in the fixture so that a class outside
    // the tests can call it.
    void OnComplete(const BaseEvent&) {
        dependencyAtCompletion = AssetFixture::Record("assets/sprite/kitchen") != nullptr;
    }
    bool dependencyAtCompletion = false;
};

TEST_F(ResourceLoaderTest, SpriteDependencyStaysAtCountZeroUntilAReleaseWithoutTheFlag) {
    // Both models depend on the kitchen bundle, so the second load can pick up the record that the
    // first one left. The steam bundle lies outside the sprite folder and serves as the contrast.
    WriteManifest({{"prefabs/model/cup01", {"assets/sprite/kitchen", "assets/effect/steam"}},
                   {"prefabs/model/pan01", {"assets/sprite/kitchen"}},
                   {"assets/sprite/kitchen", {}},
                   {"assets/effect/steam", {}}});
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    WriteBundle("prefabs/model/pan01", ModelBundle({"pan01"}));
    WriteBundle("assets/sprite/kitchen", PlainBundle());
    WriteBundle("assets/effect/steam", PlainBundle());
    InitManager();

    DependencyProbe probe;
    auto keeping = Loader("prefabs/model/cup01", "cup01.prefab", true);
    keeping->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(&probe, &DependencyProbe::OnComplete));
    keeping->Load();
    // Waiting for the resource alone would stop too early, as the dependencies are still loaded at
    // that point. The in-flight count at 0 marks the end of the release.
    ASSERT_TRUE(
        FramesUntil([&] { return keeping->resource && AssetBundleManager::Instance().loadingResNum == 0; }));
    EXPECT_TRUE(probe.dependencyAtCompletion);
    auto kitchen = Record("assets/sprite/kitchen");
    ASSERT_TRUE(kitchen) << "kept for reuse";
    EXPECT_EQ(kitchen->quoteNum, 0);
    EXPECT_TRUE(kitchen->assetBundle);
    EXPECT_FALSE(Record("assets/effect/steam")) << "only sprite dependencies are kept";

    // This load raises the kept kitchen record from 0 to 1 and lowers it to 0 again. Without the
    // flag, reaching 0 removes the record and unloads its bundle.
    auto plain = Loader("prefabs/model/pan01", "pan01.prefab", false);
    plain->Load();
    ASSERT_TRUE(
        FramesUntil([&] { return plain->resource && AssetBundleManager::Instance().loadingResNum == 0; }));
    EXPECT_FALSE(Record("assets/sprite/kitchen"));
    EXPECT_FALSE(kitchen->assetBundle) << "disposed";
}

TEST_F(ResourceLoaderTest, FailedMainBundleIsDroppedSoALaterLoadTriesTheFileAgain) {
    FullLog lines;
    EventLog log;
    auto missing = Loader("prefabs/model/ghost", "ghost.prefab");
    log.Watch(*missing);
    missing->Load();
    ASSERT_TRUE(
        FramesUntil([&] { return !log.fired.empty() && AssetBundleManager::Instance().loadingResNum == 0; }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_ERROR});
    EXPECT_EQ(lines.Count("资源加载失败：" + ClientConfig::GetPath("prefabs/model/ghost")), 1);
    EXPECT_FALSE(Record("prefabs/model/ghost"));
    // The missing handler shows that the loader dropped its bindings after the error, so a retry
    // needs a new loader with its own Watch, as below.
    EXPECT_FALSE(missing->HasEvent(LoadEvent::LOAD_COMPLETE)) << "a failed loader is destroyed";

    // The file exists from here on. Had the failed record stayed in the table, the new loader
    // would share the old failure instead of opening the file.
    WriteBundle("prefabs/model/ghost", ModelBundle({"ghost"}));
    auto again = Loader("prefabs/model/ghost", "ghost.prefab");
    log.Watch(*again);
    again->Load();
    ASSERT_TRUE(FramesUntil([&] { return log.fired.size() == 2; }));
    EXPECT_EQ(log.fired.back(), LoadEvent::LOAD_COMPLETE);
    EXPECT_EQ(RootName(again->resource), "ghost");
}

// All three use one record, and each must report its own error and give back its own count. A
// loader that skipped either would leave loadingResNum above 0 or the record in the table.
TEST_F(ResourceLoaderTest, LoadersSharingAFailedBundleAllFailAndLeaveNoCount) {
    EventLog log;
    std::vector<std::shared_ptr<ResourceLoader>> loaders;
    for (int i = 0; i < 3; ++i) {
        loaders.push_back(Loader("prefabs/model/ghost", "ghost.prefab"));
        log.Watch(*loaders.back());
        loaders.back()->Load();
    }
    ASSERT_TRUE(FramesUntil(
        [&] { return log.fired.size() == 3 && AssetBundleManager::Instance().loadingResNum == 0; }));
    EXPECT_EQ(log.fired, std::vector<std::string>(3, LoadEvent::LOAD_ERROR));
    EXPECT_TRUE(AssetBundleManager::Instance().loadedResources.empty());
}

TEST_F(ResourceLoaderTest, MissingDependencyIsReportedAndTheMainAssetStillLoads) {
    // The manifest names a bundle that has no file, so the dependency fails while the main bundle
    // opens normally.
    WriteManifest({{"prefabs/model/cup01", {"assets/sprite/gone"}}, {"assets/sprite/gone", {}}});
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    InitManager();
    FullLog lines;
    // The flag is set on purpose: a sprite dependency that failed to open must not be kept for
    // reuse, even though a loaded one would be.
    auto loader = Loader("prefabs/model/cup01", "cup01.prefab", true);
    loader->Load();
    ASSERT_TRUE(
        FramesUntil([&] { return loader->resource && AssetBundleManager::Instance().loadingResNum == 0; }));
    EXPECT_EQ(lines.Count("依赖资源加载失败：" + ClientConfig::GetPath("assets/sprite/gone")), 1);
    EXPECT_FALSE(Record("assets/sprite/gone")) << "dropped, so a later load tries the file again";
    EXPECT_TRUE(AssetBundleManager::Instance().loadedResources.empty());
}

// The bundle opens, but it holds no asset of the requested name. The loader has to report that as
// an error and still release the record it had taken.
TEST_F(ResourceLoaderTest, MissingAssetInAnOpenBundleIsAnErrorNotAnEmptySuccess) {
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    EventLog log;
    auto loader = Loader("prefabs/model/cup01", "nothing.prefab");
    log.Watch(*loader);
    loader->Load();
    ASSERT_TRUE(FramesUntil([&] { return !log.fired.empty(); }));
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_ERROR});
    EXPECT_FALSE(Record("prefabs/model/cup01")) << "its count was released";
}

// The place scene clears the assets from the completion handler of its last loader.
class ClearingHandler : public EventObject {
  public:
    // Runs inside the completion of a loader, so the tables are cleared while other loaders of the
    // same bundle may still be working with them.
    void OnComplete(const BaseEvent&) { AssetBundleManager::Instance().ClearAssets(dispose); }
    bool dispose = false;
};

// Three loaders share one bundle, and each completion clears the assets. Records may vanish under
// the loads still running, but every load must lower the in-flight count exactly once.
TEST_F(ResourceLoaderTest, ClearAssetsKeepsTheInFlightCountEqualToTheLoadsRunning) {
    WriteManifest({{"prefabs/model/cup01", {"assets/sprite/kitchen"}}, {"assets/sprite/kitchen", {}}});
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    WriteBundle("assets/sprite/kitchen", PlainBundle());
    InitManager();
    for (bool dispose : {false, true}) {
        // Declared before the loaders, so it is destroyed after them and their bound handler does
        // not outlive its object.
        ClearingHandler clearing;
        clearing.dispose = dispose;
        std::vector<std::shared_ptr<ResourceLoader>> loaders;
        for (int i = 0; i < 3; ++i) {
            loaders.push_back(Loader("prefabs/model/cup01", "cup01.prefab", true));
            loaders.back()->Bind(LoadEvent::LOAD_COMPLETE,
                                 EventObjectHandler(&clearing, &ClearingHandler::OnComplete));
            loaders.back()->Load();
        }
        // The last loader must get its asset too, although the completions before it have already
        // cleared the table.
        ASSERT_TRUE(FramesUntil([&] { return loaders.back()->resource != nullptr; }));
        // A load that is counted down twice, once by the clearing and once by itself, would take
        // the number below 0.
        EXPECT_GE(AssetBundleManager::Instance().loadingResNum, 0);
        Frames(3);
        EXPECT_EQ(AssetBundleManager::Instance().loadingResNum, 0) << "dispose " << dispose;
    }
    // The last round disposes, so nothing may be left, not even a sprite dependency kept by the
    // flag.
    EXPECT_TRUE(AssetBundleManager::Instance().loadedResources.empty());
}

TEST_F(ResourceLoaderTest, WithoutManifestLoadsHaveNoDependenciesAndSayItOnce) {
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    FullLog lines;
    // Has to be bound before InitManager, because the manifest error is fired during start-up.
    EventLog managerLog;
    managerLog.Watch(AssetBundleManager::Instance());
    InitManager();
    EXPECT_EQ(managerLog.fired.front(), LoadEvent::LOAD_ERROR) << "the manifest error comes first";
    EXPECT_EQ(managerLog.fired.back(), LoadEvent::LOAD_COMPLETE);

    EventLog log;
    // Two loads one after the other give the missing manifest two chances to be reported. The log
    // must still hold one such line.
    for (int i = 0; i < 2; ++i) {
        auto loader = Loader("prefabs/model/cup01", "cup01.prefab");
        log.Watch(*loader);
        loader->Load();
        // The log collects over both rounds, so round 0 waits for one event and round 1 for two.
        ASSERT_TRUE(FramesUntil([&] { return log.fired.size() == static_cast<std::size_t>(i + 1); }));
    }
    EXPECT_EQ(log.fired, std::vector<std::string>(2, LoadEvent::LOAD_COMPLETE));
    EXPECT_EQ(lines.Count("未加载依赖清单"), 1);
}

TEST_F(ResourceLoaderTest, EditorLowersTheCountAtOnceAndReleasesDependenciesAfterTwentySeconds) {
    WriteManifest({{"prefabs/model/cup01", {"assets/effect/steam"}}, {"assets/effect/steam", {}}});
    WriteBundle("prefabs/model/cup01", ModelBundle({"cup01"}));
    WriteBundle("assets/effect/steam", PlainBundle());
    InitManager();
    // Switched after start-up, so that it affects just the load below. TearDown restores the value
    // from before the test.
    ClientConfig::PLATFORM = PlatformType::Editor;
    auto loader = Loader("prefabs/model/cup01", "cup01.prefab");
    loader->Load();
    ASSERT_TRUE(FramesUntil([&] { return loader->resource != nullptr; }));
    // Checked without further frames: in the editor the count is already back at 0 when the
    // resource is there, while its dependency stays loaded for now.
    EXPECT_EQ(AssetBundleManager::Instance().loadingResNum, 0);
    double completedAt = world_.time().time;
    ASSERT_TRUE(Record("assets/effect/steam"));
    // The default limit of 200 frames is a little over three seconds at 60 a second. This one
    // allows 25 seconds, enough for the delay of twenty.
    ASSERT_TRUE(FramesUntil([&] { return !Record("assets/effect/steam"); }, 60 * 25));
    // completedAt is read after the frame that delivered the resource, so the measured time can be
    // slightly short of 20. The 0.05 s allows for about three frames.
    EXPECT_GE(world_.time().time - completedAt, 20.0 - 0.05);
}

TEST_F(ResourceLoaderTest, WithoutAQueueALoadFailsInsteadOfWaitingForever) {
    // SetUp installs the hook again for the next test. With no one to take the loader, Load has to
    // report the error itself, before any frame runs.
    ClientHooks::addResourceLoader = nullptr;
    EventLog log;
    auto loader = Loader("prefabs/model/cup01", "cup01.prefab");
    log.Watch(*loader);
    loader->Load();
    EXPECT_EQ(log.fired, std::vector<std::string>{LoadEvent::LOAD_ERROR});
}

}  // namespace
}  // namespace assettest
