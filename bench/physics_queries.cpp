// Point queries, ray probes and physics steps in a place-sized scene of 1000 box colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/host.hpp"
#include "host/physics/physics.hpp"

namespace {

using namespace host;

// 125 items along a 60-unit place, each a kinematic root with a "Model" box (layer 9), a platform area
// (11) with its surface (10) and two trigger zones (12); plus 375 ground and decoration boxes (8).
struct Place {
    explicit Place(int triggerItems) {
        WorldConfig config;
        config.frameDt = 0.02f;
        world = std::make_unique<World>(config);
        physics = std::make_unique<PhysicsWorld>(*world);
        for (int i = 0; i < 125; ++i) {
            float x = 0.48f * static_cast<float>(i);
            float y = static_cast<float>(i % 5) * 0.8f;
            Object* item = world->createObject("Item");
            item->setPosition({x, y, -0.001f * static_cast<float>(i)});
            item->addComponent<Rigidbody>(BodyType::Kinematic);
            Object* model = add(item, "Model", 9, {0.0f, 0.0f}, {0.8f, 0.8f}, i < triggerItems);
            add(model, "Platform", 11, {0.0f, 0.5f}, {0.8f, 0.3f}, true);
            add(model, "Surface", 10, {0.0f, 0.4f}, {0.8f, 0.05f}, false);
            add(model, "Hand", 12, {-0.3f, 0.0f}, {0.2f, 0.2f}, true);
            add(model, "Mouth", 12, {0.3f, 0.2f}, {0.2f, 0.2f}, true);
            items.push_back(item);
        }
        for (int i = 0; i < 375; ++i) {
            add(nullptr, "Ground", 8, {0.16f * static_cast<float>(i), -1.0f}, {0.2f, 0.2f}, false);
        }
        physics->fixedStep(*world, 0.02f);
    }
    Object* add(Object* parent, const char* name, int layer, Vec2 at, Vec2 size, bool trigger) {
        Object* o = world->createObject(name, parent);
        o->setLocalPosition({at.x, at.y, 0.0f});
        o->setLayer(layer);
        auto* box = o->addComponent<BoxCollider>();
        box->setSize(size);
        box->setTrigger(trigger);
        return o;
    }
    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsWorld> physics;
    std::vector<Object*> items;
};

void BM_PointQuery(benchmark::State& state) {
    Place place(1);
    std::vector<PhysicsHit> hits;
    float x = 0.0f;
    for (auto _ : state) {
        x = std::fmod(x + 0.37f, 60.0f);
        place.physics->pointQueryAll({x, 0.4f}, 9, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["colliders"] = static_cast<double>(place.physics->colliderCount());
}
BENCHMARK(BM_PointQuery);

// A frame of a drag: one item moved, the touch's point query (which reads the scene again), then the fixed
// step. Less BM_PhysicsStep/1, what is left is the query after a move.
void BM_DragFrame(benchmark::State& state) {
    Place place(1);
    std::vector<PhysicsHit> hits;
    Object* dragged = place.items.front();
    float x = 0.0f;
    for (auto _ : state) {
        x = std::fmod(x + 0.05f, 60.0f);
        dragged->setPosition({x, 1.0f, -5.0f});
        place.physics->pointQueryAll({x, 0.4f}, 9, hits);
        benchmark::DoNotOptimize(hits.data());
        place.physics->fixedStep(*place.world, 0.02f);
    }
}
BENCHMARK(BM_DragFrame);

// What a drop's landing probe asks: 16 rays of length 20 on the surface layer.
void BM_SixteenRays(benchmark::State& state) {
    Place place(1);
    std::vector<PhysicsHit> hits;
    for (auto _ : state) {
        for (int d = 0; d < 16; ++d) {
            float a = 6.2831853f * static_cast<float>(d) / 16.0f;
            place.physics->rayCastAll({30.0f, 3.0f}, {std::cos(a), std::sin(a)}, 20.0f, 10, hits);
            benchmark::DoNotOptimize(hits.data());
        }
    }
}
BENCHMARK(BM_SixteenRays);

// One fixed step while one item is dragged across the place (its model a trigger); the argument is how
// many items have trigger models.
void BM_PhysicsStep(benchmark::State& state) {
    Place place(static_cast<int>(state.range(0)));
    Object* dragged = place.items.front();
    float x = 0.0f;
    for (auto _ : state) {
        x = std::fmod(x + 0.05f, 60.0f);
        dragged->setPosition({x, 1.0f, -5.0f});
        place.physics->fixedStep(*place.world, 0.02f);
    }
    state.counters["colliders"] = static_cast<double>(place.physics->colliderCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(125);

}  // namespace
