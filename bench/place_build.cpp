// Building places in the game launched headless on the demo content (BenchGame.hpp).
//
// BM_BuildPlaceOf500Items: the records of the hair salon's kinds made into 500 items (model instantiated,
// class added, record read, hung under the layer, children re-attached, state reset, depth sorted): the
// Scene's init-items step alone, on models already loaded.
//
// BM_BuildLargestDemoPlace: each of the six demo places is entered once on a new town to find the one that
// builds the most items from its level. Each iteration then builds that place as on a child's first visit
// in a new town: timed from the Scene's InitMap (what the controller calls once the curtain is opaque) to
// `isGameStart`, with the frames in between (their count is the "frames" counter): the level instantiated,
// the character sheet, the storage box and the items made from the placeholders, the models and effects
// loaded, then the items. The curtain's fades are not in it.
//   /bundles_loaded: every bundle the build takes is held loaded beforehand, so the loads find their assets
//     in memory: the system's own work.
//   /bundles_opened: as the game runs, which releases a place's bundles when it is left: each build opens
//     the level and model bundles again (from the page cache) and decodes their drawings.
//
// BM_MakeItemsOfLargestDemoPlace: the init-items step of that build alone, on the records its level gave.
//   PEBBLE_CONTENT_DIR=<build>/content bench_place_build
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchGame.hpp"
#include "bench/SalonRow.hpp"
#include "core/assets/AssetBundleData.hpp"
#include "core/assets/AssetBundleManager.hpp"
#include "core/model/SceneModel.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"

namespace {

constexpr int ITEMS = 500;

BenchGame& Game() {
    static BenchGame& game = *new BenchGame("place-build");
    return game;
}

// The items a build made from its level: the characters come from the storage box and keep their own
// indices below the generated ones.
int LevelItems() {
    int count = 0;
    for (const auto& handle : Scene::Instance().items) {
        const BaseItem* item = handle.get();
        count += item && item->Index() >= SceneModel::MIN_INDEX;
    }
    return count;
}

// Enters every place once, as a child does on a new town; the id of the one whose level gives most items.
int FindLargestPlace(BenchGame& game) {
    static const int largest = [&] {
        // From the town map, where nothing is live, so no place left behind is saved into the new town.
        if (!game.Enter(SceneType::MAP_VIEW)) return 0;
        SceneModel::Instance().ResetArchiveData();
        return game.PlaceWithMost(LevelItems);
    }();
    return largest;
}

// The largest place's id, or 0 with the benchmark skipped.
int LargestPlaceOrSkip(benchmark::State& state, BenchGame& game) {
    const int id = game.ready ? FindLargestPlace(game) : 0;
    if (id == 0) state.SkipWithError("demo places not built (set PEBBLE_CONTENT_DIR)");
    return id;
}

// Leaves the place built and forgets the town, so the next build of the place is a first visit again.
void ForgetPlaceAndTown(BenchGame& game) {
    Scene& scene = Scene::Instance();
    scene.StopGame();
    scene.ClearScene();
    SceneModel::Instance().ResetArchiveData();
    // The level's objects are destroyed at the end of a frame.
    game.runtime.world().step();
}

// Holds on bundle records, which keep a bundle and its loaded asset for every later load.
class BundleHolds {
  public:
    // Takes a hold on every bundle open now.
    void TakeOpen() {
        AssetBundleManager& manager = AssetBundleManager::Instance();
        std::vector<std::string> keys;
        for (const auto& [key, record] : manager.loadedResources) {
            if (!held_.contains(key)) keys.push_back(key);
        }
        for (const std::string& key : keys) held_.emplace(key, manager.TakeRecord(key, key).first);
    }
    // The drawings' bundles stay loaded, as the game keeps them.
    void ReleaseAll() {
        for (const auto& [key, record] : held_) {
            const bool kept = key.find("assets/sprite/") != std::string::npos;
            AssetBundleManager::Instance().ReleaseRecord(key, record, kept);
        }
        held_.clear();
    }
    bool Empty() const { return held_.empty(); }

  private:
    std::unordered_map<std::string, std::shared_ptr<AssetBundleData>> held_;
};

BundleHolds& Holds() {
    static BundleHolds holds;
    return holds;
}

// The record lists a first-visit build hands to the init-items step.
struct PlaceRecords {
    std::vector<ItemArchiveList> lists;

    static std::vector<SceneModel::List*> Of(SceneModel& model) {
        return {&model.itemArchiveData, &model.storageboxData, &model.elevatorData, &model.estateCarData,
                &model.cableCarData};
    }
    static ItemArchiveList Copy(const ItemArchiveList& list) {
        ItemArchiveList copy;
        for (const auto& record : list) copy.push_back(std::make_shared<ItemArchiveData>(*record));
        return copy;
    }
    void Take(SceneModel& model) {
        lists.clear();
        for (SceneModel::List* list : Of(model)) lists.push_back(Copy(**list));
    }
    void Give(SceneModel& model) const {
        std::vector<SceneModel::List*> targets = Of(model);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            *targets[i] = std::make_shared<ItemArchiveList>(Copy(lists[i]));
        }
    }
};

void BM_BuildPlaceOf500Items(benchmark::State& state) {
    BenchGame& game = Game();
    if (!game.ready || !game.Enter(SceneType::SCENE_2)) {
        state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
        return;
    }
    Scene& scene = Scene::Instance();
    const std::vector<std::shared_ptr<ItemData>> kinds = KindsOnScreen();
    for (auto _ : state) {
        state.PauseTiming();
        DestroySceneItems();
        GiveRowOfRecords(kinds, ITEMS, 0.06f);
        state.ResumeTiming();
        scene.InitItems();
        benchmark::DoNotOptimize(scene.items.size());
    }
    state.counters["items"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_BuildPlaceOf500Items)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BuildLargestDemoPlace(benchmark::State& state, bool bundlesLoaded) {
    BenchGame& game = Game();
    const int largest = LargestPlaceOrSkip(state, game);
    if (largest == 0) return;
    Scene& scene = Scene::Instance();
    const MapData& place = SceneModel::Instance().mapConfig[largest - 1];
    BundleHolds& holds = Holds();
    holds.ReleaseAll();
    if (bundlesLoaded) {
        // A build with a hold taken on each bundle it opens, frame by frame, before the load lets go of it.
        ForgetPlaceAndTown(game);
        scene.InitMap(place);
        const bool built = game.Until([&] {
            holds.TakeOpen();
            return scene.isGameStart;
        });
        if (!built || holds.Empty()) {
            state.SkipWithError("the place did not complete");
            return;
        }
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetPlaceAndTown(game);
        const std::uint64_t before = host::time().frameCount;
        state.ResumeTiming();
        scene.InitMap(place);
        if (!game.Until([&] { return scene.isGameStart; })) {
            state.SkipWithError("the place did not complete");
            return;
        }
        frames += static_cast<std::int64_t>(host::time().frameCount - before);
    }
    state.counters["place"] = largest;
    state.counters["level_items"] = LevelItems();
    state.counters["items"] = static_cast<double>(scene.items.size());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_BuildLargestDemoPlace, bundles_opened, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(BM_BuildLargestDemoPlace, bundles_loaded, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void BM_MakeItemsOfLargestDemoPlace(benchmark::State& state) {
    BenchGame& game = Game();
    const int largest = LargestPlaceOrSkip(state, game);
    if (largest == 0) return;
    Scene& scene = Scene::Instance();
    SceneModel& model = SceneModel::Instance();
    // The records stand once the level's placeholders are read and the models start loading; the items are
    // made only when every load is done.
    ForgetPlaceAndTown(game);
    scene.InitMap(model.mapConfig[largest - 1]);
    PlaceRecords records;
    if (!game.Until([&] { return !scene.modelLoaderDic.empty() || scene.isGameStart; }) ||
        scene.isGameStart) {
        state.SkipWithError("the place's records were not seen before its items");
        return;
    }
    records.Take(model);
    if (!game.Until([&] { return scene.isGameStart; })) {
        state.SkipWithError("the place did not complete");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        DestroySceneItems();
        records.Give(model);
        model.isEmptyScene = true;
        state.ResumeTiming();
        scene.InitItems();
        benchmark::DoNotOptimize(scene.items.size());
    }
    state.counters["place"] = largest;
    state.counters["items"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_MakeItemsOfLargestDemoPlace)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
