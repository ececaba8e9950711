// Drawing 1000 sprites with the headless software renderer on a 1280 x 720 window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/device.hpp"
#include "host/render/camera.hpp"
#include "host/render/render_device.hpp"
#include "host/render/scene_renderer.hpp"
#include "host/render/sprite_renderer.hpp"

namespace {

// Members are destroyed in reverse order: the world goes first, then the renderer, then the device
// the renderer was built on. With the device declared last it would be destroyed while that
// renderer still exists.
struct Scene {
    std::unique_ptr<host::RenderDevice> device;
    std::unique_ptr<host::SceneRenderer> renderer;
    std::unique_ptr<host::World> world;
};

// count sprites of size x size texture pixels (45 or 90 on screen), one in ten half transparent, spread
// over the view at random depths under a dimmed scene light; turned
// by up to 30 degrees when asked (those take SDL's triangle path instead of
// its rectangle copy).
std::unique_ptr<Scene> makeScene(int count, int size, bool turned, const char* shader) {
    // SDL reads this variable when its video part starts, so it is set before the device is
    // created. The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto scene = std::make_unique<Scene>();
    auto device = host::RenderDevice::create({.width = 1280, .height = 720, .headless = true});
    if (!device) return nullptr;
    scene->device = std::move(device).value();
    host::device::setScreenSize(1280, 720);
    scene->renderer = std::make_unique<host::SceneRenderer>(*scene->device);
    scene->world = std::make_unique<host::World>();
    host::World& world = *scene->world;
    // The light of a place at half level: every lit sprite is tinted.
    host::setGlobalColor("_SceneLightColor", {0.64f, 0.66f, 0.70f, 1.0f});

    host::Object* eye = world.createObject("Main Camera");
    // Half the view's width in world units: 5.12 * 1280 / 720 is about 9.10. With the camera at
    // (9.10, 5.12) the view runs from 0 to 18.2 across and from 0 to 10.24 up, the ranges the
    // sprites' centres are drawn from below.
    const float halfWidth = 5.12f * 1280.0f / 720.0f;
    eye->setPosition({halfWidth, 5.12f, -6.0f});
    auto* camera = eye->addComponent<host::Camera>();
    camera->setOrthographicSize(5.12f);
    // The sprites' depths of -1 to 5 are 5 to 11 units from the camera at -6, so a far clip of 15
    // cuts none of them off.
    camera->setFarClip(15.0f);

    // A 4-sprite atlas.
    const int atlasSize = size * 2;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(atlasSize) * atlasSize * 3, 200);
    auto texture =
        host::Texture::fromRgb24(atlasSize, atlasSize, pixels, host::RowOrder::BottomFirst, "atlas");
    std::vector<std::shared_ptr<host::Sprite>> sprites;
    // Column from i % 2, row from i / 2: with size 64, sprite 3 takes the 64 x 64 square at (64,
    // 64).
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>((i % 2) * size), y = static_cast<float>((i / 2) * size);
        sprites.push_back(
            host::Sprite::create(texture.value(), {x, y, float(size), float(size)}, {0.5f, 0.5f}).value());
    }
    for (int i = 0; i < count; ++i) {
        host::Object* object = world.createObject("sprite");
        object->setPosition({world.random().range(0.0f, 2 * halfWidth), world.random().range(0.0f, 10.24f),
                             world.random().range(-1.0f, 5.0f)});
        if (turned) object->setLocalRotation(world.random().range(-30.0f, 30.0f));
        auto* renderer = object->addComponent<host::SpriteRenderer>();
        renderer->setSprite(sprites[i % 4]);
        renderer->setColor({1.0f, 1.0f, 1.0f, i % 10 == 0 ? 0.5f : 1.0f});
        renderer->material().setShader(shader);
        // Set whichever shader is chosen, so the runs differ just in sprite size, turn and shader
        // name.
        renderer->material().setFloat("_Fill", 0.7f);
        renderer->material().setFloat("_WaterHeight", 3.0f);
    }
    return scene;
}

// The scene is built once, outside the timed loop, so an iteration is one draw and one present.
// The world is not stepped in between, so the picture stays the same.
void renderFrames(benchmark::State& state, bool turned, const char* shader) {
    auto scene = makeScene(1000, static_cast<int>(state.range(0)), turned, shader);
    if (!scene) {
        state.SkipWithError("no render device");
        return;
    }
    for (auto _ : state) {
        scene->renderer->render(scene->world.get());
        scene->device->present();
    }
    // Both counts describe the last frame drawn, which stands for the others because nothing
    // moves.
    state.counters["triangleBatches"] = scene->renderer->lastStats().submits;
    state.counters["rectCopies"] = scene->renderer->lastStats().copies;
    // Iterations over measured time; as UseRealTime is not asked for, that is CPU time.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Render1000Sprites(benchmark::State& state) {
    renderFrames(state, false, "Sprites/Lit");
}
void BM_Render1000SpritesTurned(benchmark::State& state) {
    renderFrames(state, true, "Sprites/Lit");
}
void BM_Render1000SpritesWaterFill(benchmark::State& state) {
    renderFrames(state, false, "Sprites/WaterFillLit");
}

BENCHMARK(BM_Render1000Sprites)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render1000SpritesTurned)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render1000SpritesWaterFill)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
