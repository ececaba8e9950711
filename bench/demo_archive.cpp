// Saving and loading the demo town, in the game launched headless on the demo content (BenchGame.hpp). The
// town: a new town through which the headless demo's script was played (DemoScript.hpp), every place
// entered, played and left, so each is archived, then the home entered again. Each figure stands next to its
// reference (ArchiveReference.hpp).
//
// BM_SaveDemoTown: the Scene's save of the town as on leaving a place or losing focus (the home's live items
// packed, the other places' records written, the storage box's, the gzip, the crash-safe write with its
// syncs, the model rebuilt from what was written); BM_SaveDemoTownWithoutSync the same with the file not
// synced; BM_SaveDemoTownWithoutFile the same with the bytes kept in memory, the system's own work. Their
// reference BM_BareGzipOfDemoTown: the bare gzip of the same JSON text. BM_LoadDemoTown: the model's load of
// that archive at start-up (read, gunzip, parse, every record rebuilt). Its reference
// BM_BareGunzipAndParseDemoTown: the bare gunzip and JSON parse of the same file.
//   PEBBLE_CONTENT_DIR=<build>/content bench_demo_archive
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/ArchiveReference.hpp"
#include "bench/BenchGame.hpp"
#include "bench/DemoScript.hpp"
#include "core/model/SceneModel.hpp"

namespace {

// The demo town's archive as the save left it; none when the game or a place did not come up.
const std::optional<archive_reference::Archive>& DemoTown() {
    static const std::optional<archive_reference::Archive> town =
        []() -> std::optional<archive_reference::Archive> {
        static BenchGame& game = *new BenchGame("demo-archive", SceneType::MAIN_VIEW);
        if (!game.ready || !PlayDemoScript(game) || !game.Enter(SceneType::SCENE_1)) return std::nullopt;
        Scene::Instance().SaveMapArchive();
        return archive_reference::Read();
    }();
    return town;
}

bool Skipped(benchmark::State& state) {
    if (DemoTown()) return false;
    state.SkipWithError("demo town not built (set PEBBLE_CONTENT_DIR)");
    return true;
}

void BM_SaveDemoTown(benchmark::State& state) {
    if (Skipped(state)) return;
    for (auto _ : state) Scene::Instance().SaveMapArchive();
    if (auto saved = archive_reference::Read()) archive_reference::CountSize(state, *saved);
}

// The same save with the file written but not synced.
void BM_SaveDemoTownWithoutSync(benchmark::State& state) {
    if (Skipped(state)) return;
    archive_reference::UnsyncedWrites unsynced;
    for (auto _ : state) Scene::Instance().SaveMapArchive();
}

// The same save with the bytes handed to memory: no file written or renamed.
void BM_SaveDemoTownWithoutFile(benchmark::State& state) {
    if (Skipped(state)) return;
    archive_reference::WritesInMemory inMemory;
    for (auto _ : state) Scene::Instance().SaveMapArchive();
}

void BM_BareGzipOfDemoTown(benchmark::State& state) {
    if (Skipped(state)) return;
    archive_reference::BareGzip(state, DemoTown()->text);
}

void BM_LoadDemoTown(benchmark::State& state) {
    if (Skipped(state)) return;
    for (auto _ : state) SceneModel::Instance().LoadArchiveData(true);
    archive_reference::CountSize(state, *DemoTown());
}

void BM_BareGunzipAndParseDemoTown(benchmark::State& state) {
    if (Skipped(state)) return;
    archive_reference::BareGunzipAndParse(state, DemoTown()->bytes);
}

}  // namespace

BENCHMARK(BM_SaveDemoTown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDemoTownWithoutSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDemoTownWithoutFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGzipOfDemoTown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDemoTown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGunzipAndParseDemoTown)->Unit(benchmark::kMicrosecond);
