// Launches of the whole game one after the other in one process, each on a fresh runtime: a later one
// starts afresh as the first did, on the demo content, drawing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/start_scene.hpp"
#include "core/assets/AssetBundleManager.hpp"
#include "core/client/Client.hpp"
#include "core/model/SceneModel.hpp"
#include "flow/SceneController.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/runtime/runtime.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"
#include "tests/app/GameLaunch.hpp"
#include "views/LoadingView.hpp"
#include "views/MainView.hpp"

namespace {

// Frames at 60 a second before a screen must show: half a minute of play.
constexpr int kFrameLimit = 1800;
constexpr int kSalon = 2;

SceneController* Controller() {
    Client* client = Client::Instance.get();
    return client ? dynamic_cast<SceneController*>(client->sceneClr.get()) : nullptr;
}

bool TitleShown() {
    SceneController* controller = Controller();
    return controller && controller->mainView && controller->mainView->IsOpen() && !controller->loadingView;
}

std::set<std::uint32_t> LiveItems() {
    std::set<std::uint32_t> indices;
    for (const auto& handle : Scene::Instance().items)
        if (BaseItem* item = handle.get()) indices.insert(item->Index());
    return indices;
}

struct Launch {
    bool titleShown = false;
    int titleFrames = 0;
    // The log from the runtime's creation to the title.
    std::vector<std::string> titleLog;
};

void CollectLine(host::LogLevel, std::string_view message, void* user) {
    static_cast<std::vector<std::string>*>(user)->emplace_back(message);
}

// One launch from a new runtime to the title screen with its curtain lifted; then `play` runs on the world
// (unless the title never showed) and the runtime goes.
Launch LaunchToTitle(const std::function<void(host::World&)>& play) {
    Launch launch;
    host::setLogSink(&CollectLine, &launch.titleLog);
    host::RuntimeOptions config;
    config.world.frameDt = 1.0f / 60.0f;
    host::Runtime runtime(config);
    app::buildStartScene(runtime);
    for (; !TitleShown() && launch.titleFrames < kFrameLimit; ++launch.titleFrames) runtime.world().step();
    launch.titleShown = TitleShown();
    host::setLogSink(nullptr, nullptr);
    if (launch.titleShown) play(runtime.world());
    return launch;
}

bool StepUntil(host::World& world, const std::function<bool()>& condition) {
    for (int frame = 0; frame < kFrameLimit && !condition(); ++frame) world.step();
    return condition();
}

// Three launches on one data folder: the first ends inside a place it has just saved, the second while a
// place is being built (its character sheet on the way). Every launch comes to the title exactly as the
// first did, and the last finds the saved place as it was.
TEST(RelaunchTest, LaunchesAfterOnesThatEndedInAPlaceOrWhileBuildingOneStartAsTheFirstDid) {
    if (!e2e::contentBuilt()) GTEST_SKIP() << "the demo content is not built";
    const std::string data = host::files::dataFolder() + "relaunch/";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Client::crashReporting = false;
    host::files::setDataFolder(data);
    host::files::setContentFolder(PEBBLE_TEST_CONTENT_DIR);
    host::device::setScreenSize(e2e::kWidth, e2e::kHeight);
    auto enterSalon = [](host::World& world) {
        Controller()->ChangeScene(SceneType::SCENE_2);
        return StepUntil(world, [] { return Scene::Instance().isGameStart && !Controller()->loadingView; });
    };

    std::set<std::uint32_t> saved;
    const Launch first = LaunchToTitle([&](host::World& world) {
        ASSERT_TRUE(enterSalon(world));
        saved = LiveItems();
        // Focus lost saves the place; the launch ends a few frames on, still in it.
        world.setFocus(false);
        world.run(3);
    });
    ASSERT_TRUE(first.titleShown);
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(std::filesystem::exists(data + "archive_1.0"));

    const Launch second = LaunchToTitle([](host::World& world) {
        Controller()->ChangeScene(SceneType::SCENE_2);
        ASSERT_TRUE(StepUntil(world, [] { return AssetBundleManager::Instance().needLoadResNum > 0; }));
    });
    ASSERT_TRUE(second.titleShown);
    EXPECT_EQ(second.titleFrames, first.titleFrames);
    EXPECT_EQ(second.titleLog, first.titleLog);

    std::size_t records = 0;
    std::set<std::uint32_t> found;
    const Launch third = LaunchToTitle([&](host::World& world) {
        const SceneModel::List* place = SceneModel::Instance().mapsData.Find(kSalon);
        records = place && *place ? (*place)->size() : 0;
        ASSERT_TRUE(enterSalon(world));
        found = LiveItems();
        // The items of this launch's world reach the scene, not the world of a launch gone.
        EXPECT_EQ(&IItemScene::Of(world), static_cast<IItemScene*>(&Scene::Instance()));
    });
    ASSERT_TRUE(third.titleShown);
    EXPECT_EQ(third.titleFrames, first.titleFrames);
    EXPECT_EQ(third.titleLog, first.titleLog);
    EXPECT_GT(records, 0u);
    EXPECT_EQ(found, saved);
}

}  // namespace
