// Building a place of 500 items from loaded bundles: the records of the hair salon's kinds made into items
// (model instantiated, class added, record read, hung under the layer, children re-attached, state reset,
// depth sorted). The bundles load once, before the measured part; no image is decoded while it runs.
//   PEBBLE_CONTENT_DIR=<build>/content bench_place_build
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/client/Client.hpp"
#include "core/model/SceneModel.hpp"
#include "core/ui/UIManager.hpp"
#include "host/core/world.hpp"
#include "host/files.hpp"
#include "host/render/camera.hpp"
#include "host/ui/ui_root.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"
#include "scene/SceneController.hpp"

namespace {

constexpr int ITEMS = 500;

struct Game {
    host::World world{host::WorldConfig{}};
    bool ready = false;

    Game() {
        const char* dir = std::getenv("PEBBLE_CONTENT_DIR");
        const std::string content = dir ? dir : "build/content";
        if (!std::filesystem::exists(content + "/StreamingAssets")) return;
        const auto data = std::filesystem::temp_directory_path() / "pebble-bench-place";
        std::filesystem::create_directories(data);
        host::files::setDataFolder(data.string() + "/");
        host::files::setContentFolder(content + "/");
        world.createObject("Main Camera")->addComponent<host::Camera>()->setMain(true);
        const host::ui::UiRoot ui = host::ui::createUiRoot(world);
        UIManager::Instance().canvas = ui.canvas;
        UIManager::Instance().uiLayer = ui.uiLayer;
        Client::crashReporting = false;
        Client::controllerFactory = [] { return std::make_unique<SceneController>(); };
        SceneController::sceneFactory = [] { return &Scene::Instance(); };
        Client* client = world.createObject("Client")->addComponent<Client>();
        auto controller = [&] { return dynamic_cast<SceneController*>(client->sceneClr.get()); };
        if (!Until([&] { return controller() && !controller()->loadingView; })) return;
        controller()->ChangeScene(SceneType::SCENE_2);
        ready = Until([&] { return Scene::Instance().isGameStart && !controller()->loadingView; });
    }
    template <class Condition>
    bool Until(Condition condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) world.step();
        return condition();
    }
};

void BM_BuildPlaceOf500Items(benchmark::State& state) {
    static Game game;
    if (!game.ready) {
        state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
        return;
    }
    Scene& scene = Scene::Instance();
    SceneModel& model = SceneModel::Instance();
    // The kinds the salon loaded, characters and garments included.
    std::vector<std::shared_ptr<ItemData>> kinds;
    for (const auto& handle : scene.items) {
        if (BaseItem* item = handle.get()) kinds.push_back(item->archiveData->itemData);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& handle : scene.items) {
            if (BaseItem* item = handle.get()) item->object().destroyNow();
        }
        scene.items.clear();
        auto records = std::make_shared<ItemArchiveList>();
        for (int i = 0; i < ITEMS; ++i) {
            const auto& row = kinds[static_cast<std::size_t>(i) % kinds.size()];
            auto record = BaseItem::CreateBasicData(row, 0, 0.06f * static_cast<float>(i), -3.2f, true);
            record->index = 100000 + static_cast<std::uint32_t>(i);
            record->mapId = 2;
            records->push_back(std::move(record));
        }
        model.itemArchiveData = records;
        model.storageboxData->clear();
        model.isEmptyScene = false;
        state.ResumeTiming();
        scene.InitItems();
        benchmark::DoNotOptimize(scene.items.size());
    }
    state.counters["items"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_BuildPlaceOf500Items)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
