/*
 * Tests the client's start-up choices as plain functions first and then the whole start-up on real
 * content. The small tests cover the intro video, the number of loads allowed per frame and the
 * queue that spends this number. The large one steps a world until the client has loaded its
 * bundles, parsed its configuration and asked the factory for a controller, which here is a fake
 * that records calls. Client settings, factory and host folders are static state, so the order of
 * setting and restoring them matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/client/Client.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/light/LightManager.hpp"
#include "host/device.hpp"
#include "host/render/shader.hpp"
#include "host/ui/ui_root.hpp"
#include "tests/core/client/CoreTestKit.hpp"

namespace {

TEST(ClientTest, IntroVideoByScreenHeight) {
    struct Case {
        int height;
        const char* video;
    };
    // Heights sit on both sides of each limit: 500 and 700 still belong to the lower step, 501 and
    // 701 to the next one.
    for (const Case& c : {Case{320, "PeloL.mp4"}, Case{500, "PeloL.mp4"}, Case{501, "PeloM.mp4"},
                          Case{700, "PeloM.mp4"}, Case{701, "PeloH.mp4"}, Case{1440, "PeloH.mp4"}}) {
        EXPECT_STREQ(Client::IntroVideoName(c.height), c.video) << c.height;
    }
}

TEST(ClientTest, LoaderBudgetByPlatform) {
    const PlatformType platform = ClientConfig::PLATFORM;
    ClientConfig::PLATFORM = PlatformType::Android;
    EXPECT_EQ(Client::LoaderBudget(0), 12);
    EXPECT_EQ(Client::LoaderBudget(5), 7);
    EXPECT_EQ(Client::LoaderBudget(12), 0);
    // The budget is 12 minus the loads in flight and isn't held at zero, so StartLoaders has to
    // accept negative values.
    EXPECT_EQ(Client::LoaderBudget(14), -2);
    ClientConfig::PLATFORM = PlatformType::IOS;
    EXPECT_EQ(Client::LoaderBudget(5), 5);
    ClientConfig::PLATFORM = platform;
}

// With 5 loads in flight and 20 queued, one frame starts the first 7 in order and leaves 13, in order.
TEST(ClientTest, LoaderQueueWithinTheBudget) {
    coretest::LogCapture log;
    // No routine owner: each started loader only reports its dropped routine, which counts the starts.
    ClientHooks::routineOwner.reset();
    // The second list keeps the full order and its own references, so what remains in the queue
    // can be compared after started loaders are removed.
    std::vector<std::shared_ptr<ResourceLoader>> queue, all;
    for (int i = 0; i < 20; ++i) {
        all.push_back(std::make_shared<ResourceLoader>("prefabs/model/m" + std::to_string(i), "m"));
        queue.push_back(all.back());
    }
    // The budget is 12 - 5 = 7 if the platform is Android; the loaders m0 to m6 start and m7
    // becomes the front.
    Client::StartLoaders(queue, Client::LoaderBudget(5));
    EXPECT_EQ(log.count("no routine owner"), 7);
    ASSERT_EQ(queue.size(), 13u);
    for (std::size_t i = 0; i < queue.size(); ++i) EXPECT_EQ(queue[i], all[7 + i]);

    for (int budget : {0, -3}) {
        // A spent or overdrawn budget must leave the queue as it is.
        Client::StartLoaders(queue, budget);
        EXPECT_EQ(queue.size(), 13u);
    }
    // An emptied slot is walked like a loader and removed with the started ones.
    queue[1] = nullptr;
    // The three slots walked are m7, the empty one and m9. Only two loaders start, taking the log
    // count from 7 to 9, but three slots go, leaving 10 with m10 in front.
    Client::StartLoaders(queue, 3);
    EXPECT_EQ(log.count("no routine owner"), 9);
    ASSERT_EQ(queue.size(), 10u);
    EXPECT_EQ(queue[0], all[10]);
}

// Records what Client asks of the controller.
struct FakeController : ISceneController {
    // Only a reference is kept, so the call list belongs to the test and can be read without
    // reaching the controller.
    explicit FakeController(std::vector<std::string>& calls) : calls(calls) {}
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void ReleaseAllTouch() override { calls.push_back("release"); }
    void SaveSceneArchive() override { calls.push_back("save"); }
    void OnSceneInitComplete() override {}
    void OnPlaceBuildFailed(const std::string&) override {}
    // The counters are static because the controller is handed over to the client. They keep their
    // value between controllers, so the test compares differences.
    static inline int updates = 0;
    static inline int lateUpdates = 0;
    std::vector<std::string>& calls;
};

// The whole start-up on the demo content: the order of the managers, the chain to the controller, the
// frame and focus steps, and the destruction.
TEST(ClientTest, StartsUpOnTheDemoContent) {
    const std::string content = PEBBLE_TEST_CONTENT_DIR;
    // Skipping here, before any setting has been changed, leaves nothing to restore.
    if (!std::filesystem::exists(content + "/StreamingAssets")) GTEST_SKIP() << "demo content not built";
    const std::string previousContent = host::files::contentFolder();
    host::files::setContentFolder(content + "/");
    host::device::setScreenSize(1280, 720);
    Client::crashReporting = false;
    std::vector<std::string> calls;
    int made = 0;
    // The lambda refers to local variables of this test, so the static factory has to be emptied
    // before the test returns.
    Client::controllerFactory = [&]() -> std::unique_ptr<ISceneController> {
        ++made;
        return std::make_unique<FakeController>(calls);
    };
    coretest::LogCapture log;
    {
        // The inner scope ends the world, and the client and controller with it, while the call
        // list and log are still alive.
        host::World world;
        coretest::makeMainCamera(world);
        host::ui::createUiRoot(world);
        host::Object* object = world.createObject("Client");
        Client* client = object->addComponent<Client>();
        EXPECT_EQ(Client::Instance.get(), client);

        world.step();
        EXPECT_EQ(log.count("Client: managers AudioManager, UIManager, EffectManager, AssetBundleManager, "
                            "CameraManager, SaveManager, GamePoolManager, DepthManager, LightManager"),
                  1);
        // The screen is 720 high, just above the limit of 700, so the high video is chosen.
        EXPECT_EQ(log.count("Client: intro video PeloH.mp4"), 1);
        EXPECT_EQ(host::device::sleepTimeout(), 300);
        EXPECT_EQ(host::device::targetFrameRate(), 60);
        EXPECT_EQ(client->reclaimCount, 1);
        ASSERT_NE(client->lightManager, nullptr);

        // Focus lost before the controller exists saves nothing.
        world.setFocus(false);
        world.step();
        world.setFocus(true);
        // Loading takes a varying number of frames, so the loop waits for the controller but gives
        // up after 600.
        for (int i = 0; i < 600 && !client->sceneClr; ++i) world.step();
        ASSERT_TRUE(client->sceneClr);
        EXPECT_EQ(made, 1);
        // The earlier loss of focus must not be remembered and passed on to the new controller.
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(log.count("Client: bundles ready (manifest loaded, font loaded)"), 1);
        EXPECT_EQ(log.count("Client: configuration parsed"), 1);

        const int updates = FakeController::updates;
        const int lateUpdates = FakeController::lateUpdates;
        world.run(3);
        EXPECT_EQ(FakeController::updates, updates + 3);
        EXPECT_EQ(FakeController::lateUpdates, lateUpdates + 3);

        world.setFocus(false);
        world.step();
        world.setFocus(true);
        world.step();
        // Touches are released before the archive is saved, and regaining focus adds no call.
        EXPECT_EQ(calls, (std::vector<std::string>{"release", "save"}));

        // The later "load.load_complete" of the character sheet no longer reaches Client.
        client->abManager->Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        world.step();
        EXPECT_EQ(log.count("Client: bundles ready"), 1);
        EXPECT_EQ(made, 1);

        // Frames 0 to 3000 have run after this: 3000 is the second reclaiming frame.
        while (world.time().frameCount < 3000) world.step();
        world.step();
        // The first reclaim came with frame 0 and the next only with frame 3000, so the count is
        // 2.
        EXPECT_EQ(client->reclaimCount, 2);

        object->destroyNow();
        EXPECT_FALSE(Client::Instance);
        // The colour is a shader global and can be read after the client is gone. kClear is only
        // the fallback for a value that was not set.
        const host::Color light = host::globalColor(LightManager::sceneLightIndex, host::kClear);
        EXPECT_NEAR(light.r, 0.64f, 1e-5f);
        EXPECT_NEAR(light.b, 0.70f, 1e-5f);
    }
    Client::controllerFactory = nullptr;
    host::files::setContentFolder(previousContent);
}

}  // namespace
