#pragma once
// Shows a pooled effect at a position for a while.
#include <string>

#include "core/events/Singleton.hpp"
#include "core/pool/SpawnHandle.hpp"
#include "host/core/math.hpp"

class GamePoolManager;

class EffectManager : public Singleton<EffectManager> {
  public:
    // Uses GamePoolManager::Instance, reached at the first effect (it is created after this manager).
    EffectManager() : Singleton() { name = "EffectManager"; }
    // Uses the given pool manager.
    explicit EffectManager(GamePoolManager& pools) : EffectManager() { pools_ = &pools; }

    // The effect registered under `path` at world `pos`, scale 1, returned to the pool after `lifeTime`
    // seconds; empty (nothing shown) when the current place registered no such effect.
    SpawnHandle ShowEffect(const std::string& path, host::Vec3 pos, float lifeTime);

  private:
    GamePoolManager* pools_ = nullptr;
};
