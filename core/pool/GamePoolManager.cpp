/*
 * Fronts one SpawnPool component on a root object of its own and forwards registration, spawn and
 * return calls to it. Both are held through handles; while there is no pool, calls do nothing or
 * give an empty handle. A launch reset empties the pool, destroys the root and builds a new pair
 * the same way the constructor does.
 */
#include "core/pool/GamePoolManager.hpp"

#include "core/ui/UIManager.hpp"
#include "host/core/world.hpp"

GamePoolManager::GamePoolManager() : GamePoolManager(UIManager::Instance().canvas.get()) {}

GamePoolManager::GamePoolManager(host::Transform* canvas) : Singleton() {
    name = "GamePoolManager";
    MakePoolRoot(canvas);
}

void GamePoolManager::ClearLaunchState() {
    // Has to run before the root is destroyed: spawned instances are detached from the root, so
    // destroying the root alone would leave them in the world.
    ClearPerfabPool();
    // Gone with the last launch's world, unless that world runs on.
    if (host::Object* root = poolRoot.get()) root->destroy();
    poolRoot.reset();
    pool.reset();
    MakePoolRoot(UIManager::Instance().canvas.get());
}

void GamePoolManager::MakePoolRoot(host::Transform* canvas) {
    host::World* world = canvas ? &canvas->world() : host::World::current();
    // With neither a canvas nor a current world nothing is built, and both handles keep what they
    // held.
    if (!world) return;
    host::Object* root = world->createObject(POOL_ROOT, canvas);
    poolRoot = root;
    pool = root->addComponent<SpawnPool>(POOL_NAME);
}

void GamePoolManager::InitPrefabPool(const std::string& path, std::shared_ptr<const host::Template> prefab,
                                     int preloadAmount, int limitAmount, int cullAbove, int cullMaxPerPass) {
    if (!pool) return;
    PrefabPoolSettings settings;
    settings.preloadAmount = preloadAmount;
    settings.limitAmount = limitAmount;
    settings.cullAbove = cullAbove;
    settings.cullMaxPerPass = cullMaxPerPass;
    settings.cullDelay = CULL_DELAY;
    pool->CreatePrefabPool(path, std::move(prefab), settings);
}

SpawnHandle GamePoolManager::Spawn(const std::string& path) {
    return pool ? pool->Spawn(path) : SpawnHandle();
}

void GamePoolManager::Despawn(const SpawnHandle& obj) {
    if (pool) pool->Despawn(obj);
}

void GamePoolManager::Despawn(const SpawnHandle& obj, float time) {
    if (pool) pool->Despawn(obj, time);
}

void GamePoolManager::DespawnAllToPool() {
    if (!pool) return;
    // Walks a copied list, since each Despawn erases from the pool's own list of spawned
    // instances.
    for (const SpawnHandle& spawn : pool->SpawnedInstances()) Despawn(spawn);
}

void GamePoolManager::ClearPerfabPool() {
    DespawnAllToPool();
    if (pool) pool->Clear();
}
