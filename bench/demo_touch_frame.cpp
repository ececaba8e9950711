// One frame of the busiest demo place while eleven fingers drag eleven of its items, in the game launched
// headless on the demo content (BenchGame.hpp), nothing drawn: the system's whole frame with its host's
// (input, the touch routing, the items' steps, the physics step, routines and tweens), to be set against
// the 16.7 ms a frame has at 60 frames a second. The busiest place is the one that holds most items once
// entered on a new town; the camera is set on the first view of it, from the left, that shows eleven
// draggable items (or the one that shows most), the fingers press them, then each moves a little
// every frame, back and forth (the camera travels while a finger is near an edge). The counter
// allocs_per_frame is the number of heap allocations per frame.
//   PEBBLE_CONTENT_DIR=<build>/content bench_demo_touch_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bench/AllocationCount.hpp"
#include "bench/BenchGame.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/constants/GameConst.hpp"
#include "core/constants/LayerConst.hpp"
#include "host/physics/physics.hpp"
#include "host/render/camera.hpp"
#include "items/framework/BaseItem.hpp"
#include "scene/Scene.hpp"

namespace {

constexpr std::size_t FINGERS = 11;
// Where the fingers search: the screen clear of the back button at the left and the storage box at the
// right. A finger in the fifth of the screen at either edge scrolls the camera, and the items with it.
constexpr float LEFT = 120.0f, RIGHT = 1100.0f, BOTTOM = 60.0f, TOP = 660.0f, GRID = 12.0f;

int LiveItems() {
    const auto& items = Scene::Instance().items;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& h) { return h.get(); }));
}

// Enters every place once on the new town and then the one that held most items; its id, or 0.
int EnterBusiestPlace(BenchGame& game) {
    const int busiest = game.PlaceWithMost(LiveItems);
    return busiest != 0 && game.Enter(static_cast<SceneType>(busiest)) ? busiest : 0;
}

// The item a press at this screen point takes, as the touch routing chooses it: the first touchable one
// under the finger; none when it is not one a finger drags.
BaseItem* DraggableAt(host::World& world, host::Vec2 screen, std::vector<host::PhysicsHit>& hits) {
    const host::Camera* camera = CameraManager::Instance().camera.get();
    host::PhysicsWorld* physics = host::PhysicsWorld::of(world);
    if (!camera || !physics) return nullptr;
    physics->pointQueryAll(camera->screenToWorldPoint({screen.x, screen.y, 0.0f}).xy(), LayerConst::ITEM,
                           hits);
    for (const host::PhysicsHit& hit : hits) {
        host::Object* parent = hit.parent.get();
        BaseItem* item = parent ? parent->getComponent<BaseItem>() : nullptr;
        if (!item || !item->CanTouch()) continue;
        const ItemData* row = item->itemData();
        const bool inBox = item->archiveData && item->archiveData->layer == GameConst::LAYER_STORAGE_BOX;
        return row && row->canDrag && !inBox ? item : nullptr;
    }
    return nullptr;
}

// Screen points of up to FINGERS different draggable items on the screen as the camera stands.
std::vector<host::Vec2> FindItemPoints(host::World& world) {
    std::vector<host::Vec2> points;
    std::vector<const BaseItem*> taken;
    std::vector<host::PhysicsHit> hits;
    for (float y = TOP; y >= BOTTOM && points.size() < FINGERS; y -= GRID) {
        for (float x = LEFT; x <= RIGHT && points.size() < FINGERS; x += GRID) {
            const BaseItem* item = DraggableAt(world, {x, y}, hits);
            if (!item || std::find(taken.begin(), taken.end(), item) != taken.end()) continue;
            taken.push_back(item);
            points.push_back({x, y});
        }
    }
    return points;
}

// Camera positions from the place's left end, an eighth of a screen apart: the camera stays on the first
// that shows FINGERS draggable items, else on the one that shows most. Their screen points.
std::vector<host::Vec2> FindScreenOfItems(host::World& world) {
    CameraManager& cameras = CameraManager::Instance();
    std::vector<host::Vec2> best;
    float bestX = cameras.GetPosition().x;
    for (float x = cameras.wSize; x <= cameras.maxX + cameras.wSize && best.size() < FINGERS;
         x += 0.25f * cameras.wSize) {
        cameras.SetPositionX(x);
        std::vector<host::Vec2> points = FindItemPoints(world);
        if (points.size() <= best.size()) continue;
        best = std::move(points);
        bestX = x;
    }
    cameras.SetPositionX(bestX);
    return best;
}

// A finger down on each point, up to FINGERS of them; the points pressed.
std::vector<host::Vec2> PressFingers(host::World& world, std::vector<host::Vec2> points) {
    points.resize(std::min(points.size(), FINGERS));
    for (std::size_t f = 0; f < points.size(); ++f) world.input().press(static_cast<int>(f), points[f]);
    return points;
}

int DraggedItems() {
    int dragged = 0;
    for (const TouchEventData& data : Scene::Instance().touchEvtDatas) dragged += data.selectItem ? 1 : 0;
    return dragged;
}

// The busiest place with the fingers down, made once: the benchmark runs several times, and each run goes
// on with the same drag.
struct Drag {
    host::World* world = nullptr;
    int place = 0;
    std::vector<host::Vec2> fingers;
    int frame = 0;
    int dragged = 0;

    // Every finger a little further, back and forth, then the frame.
    void Step() {
        const float dx = (frame++ % 40 < 20) ? 2.0f : -2.0f;
        for (std::size_t f = 0; f < fingers.size(); ++f) {
            fingers[f].x += dx;
            world->input().move(static_cast<int>(f), fingers[f]);
        }
        world->step();
    }
};

Drag& TheDrag() {
    static Drag drag = [] {
        static BenchGame& game = *new BenchGame("demo-touch-frame");
        Drag made;
        made.place = game.ready ? EnterBusiestPlace(game) : 0;
        if (made.place == 0) return made;
        made.world = &game.runtime.world();
        made.fingers = PressFingers(*made.world, FindScreenOfItems(*made.world));
        // The presses taken and the drags under way.
        while (made.frame < 120) made.Step();
        made.dragged = DraggedItems();
        return made;
    }();
    return drag;
}

void BM_DemoTouchFrame(benchmark::State& state) {
    Drag& drag = TheDrag();
    if (drag.place == 0) {
        state.SkipWithError("demo places not built (set PEBBLE_CONTENT_DIR)");
        return;
    }
    const std::size_t before = allocation_count::Now();
    std::size_t frames = 0;
    for (auto _ : state) {
        drag.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocation_count::Now() - before) / static_cast<double>(frames ? frames : 1);
    state.counters["place"] = drag.place;
    state.counters["items"] = LiveItems();
    state.counters["dragged_items"] = drag.dragged;
    state.counters["camera_x"] = CameraManager::Instance().GetPosition().x;
}
BENCHMARK(BM_DemoTouchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
