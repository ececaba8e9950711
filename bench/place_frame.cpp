// A live place of many items in the game launched headless on the demo content (BenchGame.hpp): the items
// are the hair salon's kinds (characters and garments included), made from records as a visit makes them,
// in a row at three times the density of the demo places (the place grows with the count, so each item
// meets as many others at every count).
//
// BM_PlaceFrame/N: one whole frame of the host without drawing (input, the items' and animators' steps,
// the physics step with its trigger pass, the after-frame steps). The counter us_per_item is the frame's
// time over the number of items: it stays flat when the frame grows in proportion to the place.
//
// BM_LeavePlace/N: destroying the N items of a place at once, as leaving it does (colliders, bodies,
// contacts and depth nodes all go). Counter us_per_item as above.
//   PEBBLE_CONTENT_DIR=<build>/content bench_place_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchGame.hpp"
#include "bench/SalonRow.hpp"
#include "scene/Scene.hpp"

namespace {

// Room per item along the place: a demo place is 32 units wide and holds about 32 items.
constexpr float SPACING = 0.32f;
// Frames run before measuring, so the items have come to rest in their idle steps. The records start
// overlapping and the pushes travel along the row, so a longer row takes longer to rest.
int SettleFrames(int count) {
    return std::max(60, count * 3 / 5);
}

BenchGame& Game() {
    static BenchGame& game = *new BenchGame("place-frame");
    return game;
}

// The kinds the salon's visit made, or empty when the game did not come up.
const std::vector<std::shared_ptr<ItemData>>& SalonKinds() {
    static const std::vector<std::shared_ptr<ItemData>> kinds = [] {
        BenchGame& game = Game();
        if (!game.ready || !game.Enter(SceneType::SCENE_2)) return std::vector<std::shared_ptr<ItemData>>();
        return KindsOnScreen();
    }();
    return kinds;
}

// Replaces the place's items by `count` new ones; false when the demo content is missing.
bool MakeItems(int count) {
    const auto& kinds = SalonKinds();
    if (kinds.empty()) return false;
    DestroySceneItems();
    GiveRowOfRecords(kinds, count, SPACING);
    Scene::Instance().InitItems();
    return true;
}

void BM_PlaceFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (!MakeItems(count)) {
        state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
        return;
    }
    host::World& world = Game().runtime.world();
    for (int i = 0, n = SettleFrames(count); i < n; ++i) world.step();
    for (auto _ : state) world.step();
    state.counters["items"] = static_cast<double>(Scene::Instance().items.size());
    state.counters["us_per_item"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
    DestroySceneItems();
}
BENCHMARK(BM_PlaceFrame)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_LeavePlace(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!MakeItems(count)) {
            state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
            return;
        }
        Game().runtime.world().step();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        DestroySceneItems();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_item"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_LeavePlace)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
