// One frame of a place with 500 items while eleven fingers drag eleven of them: the touch routing, the
// items' after-frame steps, the camera and box motion and a sort of the place's depth tree, inside the
// host's whole frame (input sampling and the physics step included). The counter allocs_per_frame is the
// number of heap allocations per measured frame. Argument 0: every item is held in the middle of the
// screen; 1: the first is held at the left edge, so the camera scrolls every frame.
// What allocates is outside the routing and the items' steps: the depth sort's stable-sort buffer, and the
// camera's position event while it moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCount.hpp"
#include "core/camera/CameraManager.hpp"
#include "core/config/ItemData.hpp"
#include "core/depth/DepthManager.hpp"
#include "core/model/ItemArchiveData.hpp"
#include "host/device.hpp"
#include "host/host.hpp"
#include "host/physics/physics.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/DepthSystem.hpp"
#include "scene/Scene.hpp"

namespace {

constexpr int kItems = 500;
constexpr int kFingers = 11;

// What the controller does for the scene in the frame and after it.
class SceneDriver : public host::Component {
  public:
    SceneDriver() : Component(host::Calls::Frame | host::Calls::AfterFrame) {}
    void onFrame() override { Scene::Instance().Update(); }
    void onAfterFrame() override { Scene::Instance().LateUpdate(); }
};

struct Place {
    explicit Place(bool edgeScroll) {
        host::WorldConfig config;
        config.frameDt = 1.0f / 60.0f;
        world = std::make_unique<host::World>(config);
        physics = std::make_unique<host::PhysicsWorld>(*world);
        host::device::setScreenSize(1280, 720);
        host::Object* cameraObject = world->createObject("Main Camera");
        cameraObject->addComponent<host::Camera>()->setMain(true);
        CameraManager& cameras = CameraManager::Instance();
        cameras.camera = host::Camera::main();
        cameras.cameraTrans = cameraObject->handle();
        cameras.camera->setOrthographicSize(CameraManager::CAMERA_SIZE);
        cameras.SetBorder(32.0f);
        cameras.SetPositionX(16.0f);
        cameras.SetPositionY(CameraManager::CAMERA_SIZE);

        host::Object* layer = world->createObject("SceneLayer");
        DepthManager::Instance().Init(std::make_shared<DepthSystem>(layer), nullptr, nullptr);
        Scene& scene = Scene::Instance();
        scene.cameraManager = &cameras;
        scene.isGameStart = true;
        scene.canTouch = true;
        world->createObject("Scene")->addComponent<SceneDriver>();

        auto row = std::make_shared<ItemData>();
        row->id = "benchitem";
        row->scale = 1.0f;
        row->canDrag = true;
        for (int i = 0; i < kItems; ++i) {
            // The dragged ones stand apart along the top; the rest fill the place below them.
            const bool dragged = i < kFingers;
            float x = dragged ? 12.0f + 0.8f * static_cast<float>(i) : 0.064f * static_cast<float>(i);
            if (edgeScroll && i == 0) x = 7.5f;
            const float y = dragged ? 4.5f : -3.0f + static_cast<float>(i % 6);
            auto record = std::make_shared<ItemArchiveData>();
            record->index = 1000 + static_cast<std::uint32_t>(i);
            record->itemData = row;
            record->x = x;
            record->y = y;
            record->dirX = 1;
            host::Object* root = world->createObject("Item", layer);
            root->setPosition({x, y, 0.0f});
            host::Object* model = world->createObject("Model", root);
            model->addComponent<host::BoxCollider>()->setSize({0.8f, 0.8f});
            model->addComponent<host::SpriteRenderer>();
            auto* item = root->addComponent<BaseItem>();
            item->Init(record);
            DepthManager::Instance().AddToSceneLayer(item->depthSystem.get(), DepthType::Behind);
            items.push_back(item);
        }
        DepthManager::Instance().SortSceneLayer(true);
        for (int f = 0; f < kFingers; ++f) {
            const host::Vec3 at = items[static_cast<std::size_t>(f)]->object().position();
            fingers.push_back(cameras.camera->worldToScreenPoint(at).xy());
            world->input().press(f, fingers.back());
        }
        world->step();
    }
    ~Place() {
        Scene::Instance().ReleaseAllTouch();
        Scene::Instance().isGameStart = false;
        DepthManager::Instance().Clear();
    }

    // Every finger a little further along a small circle, then the frame and the sort.
    void Frame(int n) {
        const float dx = (n % 40 < 20) ? 2.0f : -2.0f;
        for (int f = 0; f < kFingers; ++f) {
            host::Vec2& at = fingers[static_cast<std::size_t>(f)];
            at.x += dx;
            world->input().move(f, at);
        }
        world->step();
        DepthManager::Instance().SortSceneLayer(true);
    }

    std::unique_ptr<host::World> world;
    std::unique_ptr<host::PhysicsWorld> physics;
    std::vector<BaseItem*> items;
    std::vector<host::Vec2> fingers;
};

void BM_TouchFrame(benchmark::State& state) {
    Place place(state.range(0) != 0);
    int n = 0;
    for (; n < 120; ++n) place.Frame(n);
    int dragged = 0;
    for (const TouchEventData& data : Scene::Instance().touchEvtDatas) dragged += data.selectItem ? 1 : 0;
    const std::size_t before = allocation_count::Now();
    std::size_t frames = 0;
    for (auto _ : state) {
        place.Frame(n++);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocation_count::Now() - before) / static_cast<double>(frames ? frames : 1);
    state.counters["dragged_items"] = dragged;
    state.counters["items"] = static_cast<double>(place.items.size());
}
BENCHMARK(BM_TouchFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
