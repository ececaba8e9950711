/*
 * Checks the prefab pool and the effect manager on top of it, inside a small simulated world. A
 * path is registered with a template, Spawn or ShowEffect hands out an instance through a handle,
 * and Despawn returns it at once or after a delay. A handle belongs to one spawn, not to the
 * instance, so it turns false on return even though the object lives on in the pool. Delays and
 * culling advance only as the world runs frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/pool/EffectManager.hpp"
#include "core/pool/GamePoolManager.hpp"
#include "host/bundle/template.hpp"
#include "host/core/world.hpp"

namespace {

constexpr const char* kPath = "assets/effect/efc_explode_1";

// A minimal template: a root with one child and no assets.
std::shared_ptr<const host::Template> EffectTemplate() {
    host::bundle::TemplateSource source;
    source.root.name = "efc_explode_1";
    source.root.children.push_back(host::bundle::NodeSource{.name = "spark"});
    return std::make_shared<host::Template>("efc_explode_1", source,
                                            std::map<std::string, std::shared_ptr<host::Asset>>{});
}

struct PoolTest : ::testing::Test {
    // A frame of a quarter second is exact in binary, so frame times add up without drift. The
    // order of the members matters, since each one below is built from those above.
    host::World world{host::WorldConfig{.frameDt = 0.25f}};
    host::Object* canvas = world.createObject("Canvas");
    GamePoolManager pools{canvas};
    EffectManager effects{pools};

    // The place scene's settings: preload 1, limit 50, cull above 1, at most 10 per pass.
    void Register() { pools.InitPrefabPool(kPath, EffectTemplate(), 1, 50, 1, 10); }
    // Dereferences the lookup directly, so the path must be registered when this is called.
    const PrefabPool& Record() { return *pools.pool->GetPrefabPool(kPath); }
    // Steps until `seconds` of frame time have passed.
    void Run(double seconds) { world.run(static_cast<std::uint64_t>(seconds / 0.25 + 0.5)); }
};

TEST_F(PoolTest, RootUnderTheCanvasAndPreloadedInstances) {
    Register();
    ASSERT_TRUE(pools.poolRoot);
    EXPECT_EQ(pools.poolRoot->parent(), canvas);
    EXPECT_EQ(pools.poolRoot->name(), "PoolRoot");
    EXPECT_EQ(pools.pool->poolName, "Prefabs");
    ASSERT_EQ(Record().despawned.size(), 1u);
    host::Object& preloaded = Record().despawned[0]->object();
    EXPECT_FALSE(preloaded.activeSelf());
    EXPECT_EQ(preloaded.parent(), pools.poolRoot.get());
}

TEST_F(PoolTest, ShowEffectPlacesAnActiveInstanceAndReturnsItAfterItsLife) {
    Register();
    SpawnHandle first = effects.ShowEffect(kPath, {3.0f, 4.0f, -1.0f}, 1.0f);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->position(), (host::Vec3{3.0f, 4.0f, -1.0f}));
    EXPECT_EQ(first->localScale(), (host::Vec3{1.0f, 1.0f, 1.0f}));
    Run(0.5);
    // Meanwhile another spawn gets another instance.
    SpawnHandle second = effects.ShowEffect(kPath, {}, 1.0f);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    // Frames have run at 0 and 0.25 s; the frame of 1 s returns the first.
    Run(0.5);
    EXPECT_TRUE(first);
    Run(0.25);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The first spawn took the preloaded instance and the second made a new one, so one returned
    // instance means a count of exactly 1.
    EXPECT_EQ(Record().despawned.size(), 1u);
    EXPECT_EQ(Record().despawned[0]->object().parent(), pools.poolRoot.get());
}

TEST_F(PoolTest, TheFiftyFirstSpawnTakesBackTheOldest) {
    Register();
    std::vector<SpawnHandle> live;
    // The long life keeps the effects from returning by themselves while the limit is tested.
    for (int i = 0; i < 50; ++i) live.push_back(effects.ShowEffect(kPath, {}, 5.0f));
    EXPECT_EQ(Record().TotalCount(), 50);
    host::Transform* oldest = live[0].get();
    SpawnHandle extra = effects.ShowEffect(kPath, {}, 5.0f);
    // At the limit the oldest instance is taken back and reused: same object, new spawn. Its
    // earlier handle turns false and the total stays at 50.
    EXPECT_EQ(extra.get(), oldest);
    EXPECT_FALSE(live[0]);
    EXPECT_TRUE(live[1]);
    EXPECT_EQ(Record().TotalCount(), 50);
}

// A holder of an earlier spawn cannot cut short the instance's new user, now or through an old delayed
// return.
TEST_F(PoolTest, StaleHoldersCannotReturnAReusedInstance) {
    Register();
    SpawnHandle old = pools.Spawn(kPath);
    host::Transform* instance = old.get();
    // Leaves a return pending for one second later, while the next line returns the instance at
    // once.
    pools.Despawn(old, 1.0f);
    pools.Despawn(old);
    SpawnHandle current = pools.Spawn(kPath);
    ASSERT_EQ(current.get(), instance);
    EXPECT_FALSE(old);
    pools.Despawn(old);
    // Runs past the moment of the pending return, which must see that its spawn is over and leave
    // the new user alone.
    Run(2.0);
    EXPECT_TRUE(current);
    EXPECT_TRUE(current->activeInHierarchy());
}

TEST_F(PoolTest, UnregisteredAndClearedPathsShowNothing) {
    EXPECT_FALSE(effects.ShowEffect(kPath, {}, 1.0f));
    Register();
    SpawnHandle live = effects.ShowEffect(kPath, {}, 1.0f);
    // Follows the object itself rather than the spawn, so it tells a destroyed instance from one
    // merely returned.
    host::Handle<host::Object> object(live.get());
    pools.ClearPerfabPool();
    EXPECT_FALSE(object);
    EXPECT_FALSE(effects.ShowEffect(kPath, {}, 1.0f));
    EXPECT_EQ(pools.poolRoot->childCount(), 0u);
    // The cleared effect's return after one second still comes due here and must cope with the
    // instance being gone.
    Run(2.0);
}

TEST_F(PoolTest, ReturnedInstancesAboveTheThresholdAreCulledAfterTheDelay) {
    pools.InitPrefabPool(kPath, EffectTemplate(), 1, 50, 1, 10);
    std::vector<SpawnHandle> live;
    for (int i = 0; i < 25; ++i) live.push_back(pools.Spawn(kPath));
    pools.DespawnAllToPool();
    EXPECT_EQ(Record().despawned.size(), 25u);
    // Just short of the ten-second delay, so nothing is culled yet. Each later pass removes at
    // most 10 and stops at the threshold of 1: 25, 15, 5, 1.
    Run(9.5);
    EXPECT_EQ(Record().TotalCount(), 25);
    Run(0.75);
    EXPECT_EQ(Record().TotalCount(), 15);
    Run(10.0);
    EXPECT_EQ(Record().TotalCount(), 5);
    Run(10.0);
    EXPECT_EQ(Record().TotalCount(), 1);
    EXPECT_TRUE(pools.Spawn(kPath));
}

TEST_F(PoolTest, InstancesDestroyedElsewhereAreForgotten) {
    Register();
    SpawnHandle a = pools.Spawn(kPath);
    SpawnHandle b = pools.Spawn(kPath);
    // Destroys the instance behind the pool's back. The pool must drop it from its records, so
    // that returning everything afterwards touches b alone.
    a->destroyNow();
    EXPECT_FALSE(a);
    pools.Despawn(a);
    pools.DespawnAllToPool();
    EXPECT_FALSE(b);
    EXPECT_TRUE(pools.Spawn(kPath));
    // The last spawn reused b's instance; a count of 2 would mean that the destroyed one was still
    // listed.
    EXPECT_EQ(Record().TotalCount(), 1);
}

}  // namespace
