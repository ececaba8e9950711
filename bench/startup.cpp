// Start-up to the title screen: a new runtime and the start scene, then frames at the fixed 1/60 s until
// the title is open and its curtain has lifted. No window and no drawing; the log is dropped. Each
// iteration is a fresh runtime in the same process on an empty data folder, as a first start finds it.
//   PEBBLE_CONTENT_DIR=<build>/content bench_startup
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/start_scene.hpp"
#include "bench/BenchGame.hpp"
#include "core/client/Client.hpp"
#include "flow/SceneController.hpp"
#include "host/device.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/runtime/runtime.hpp"
#include "views/LoadingView.hpp"
#include "views/MainView.hpp"

namespace {

// Half a minute of frames: a start-up that takes longer has failed.
constexpr int kFrameLimit = 1800;

bool TitleShown() {
    const SceneController* controller = GameController();
    return controller && controller->mainView && controller->mainView->IsOpen() && !controller->loadingView;
}

void BM_StartUpToTitle(benchmark::State& state) {
    const std::string content = BenchContentFolder();
    if (content.empty()) {
        state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pebble-bench-startup";
    host::files::setDataFolder(data.string() + "/");
    host::files::setContentFolder(content + "/");
    host::device::setScreenSize(1280, 720);
    Client::crashReporting = false;
    host::setLogSink([](host::LogLevel, std::string_view, void*) {}, nullptr);

    double frames = 0, milliseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::optional<host::Runtime> runtime;
        host::RuntimeOptions config;
        config.world.frameDt = 1.0f / 60.0f;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        runtime.emplace(config);
        app::buildStartScene(*runtime);
        int stepped = 0;
        for (; !TitleShown() && stepped < kFrameLimit; ++stepped) runtime->world().step();
        const auto end = std::chrono::steady_clock::now();

        state.PauseTiming();
        const bool shown = TitleShown();
        runtime.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the title screen did not show");
            break;
        }
        frames += stepped;
        milliseconds += std::chrono::duration<double, std::milli>(end - start).count();
    }
    host::setLogSink(nullptr, nullptr);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["ms"] = benchmark::Counter(milliseconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
