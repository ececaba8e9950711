// Drawing the game's own screens with the headless software renderer at 1280 x 720: the game launched on the
// demo content (BenchGame.hpp), a screen entered, then each iteration one draw of the whole world and a
// present (no frame step in between: the scene stands still).
//   BM_DrawScreen/20: the town map; /1 to /6: the places (the shop is the one with most items).
//   PEBBLE_CONTENT_DIR=<build>/content bench_render_screens
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/BenchGame.hpp"
#include "host/render/render_device.hpp"
#include "host/render/scene_renderer.hpp"

namespace {

BenchGame& Game() {
    static BenchGame& game = *new BenchGame("render-screens");
    return game;
}

void BM_DrawScreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    BenchGame& game = Game();
    const auto screen = static_cast<SceneType>(state.range(0));
    if (!game.ready || !game.Enter(screen)) {
        state.SkipWithError("demo content not found (set PEBBLE_CONTENT_DIR)");
        return;
    }
    auto device = host::RenderDevice::create({.width = 1280, .height = 720, .headless = true});
    if (!device) {
        state.SkipWithError("no render device");
        return;
    }
    host::SceneRenderer renderer(*device.value());
    host::World& world = game.runtime.world();
    // The first draw uploads the textures.
    renderer.render(&world);
    for (auto _ : state) {
        renderer.render(&world);
        device.value()->present();
    }
    state.counters["drawn"] = renderer.lastStats().drawn;
    state.counters["rectCopies"] = renderer.lastStats().copies;
}
BENCHMARK(BM_DrawScreen)
    ->Arg(20)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
