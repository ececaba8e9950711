#pragma once
// The effect pool: one named pool on the scene object "PoolRoot" under the UI canvas, one record per
// effect template, spawn by the template's path, return now or later, return everything, and clear.
#include <memory>
#include <string>

#include "core/events/Singleton.hpp"
#include "core/pool/SpawnHandle.hpp"
#include "core/pool/SpawnPool.hpp"
#include "host/bundle/template.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class GamePoolManager : public Singleton<GamePoolManager> {
  public:
    static constexpr const char* POOL_NAME = "Prefabs";
    static constexpr const char* POOL_ROOT = "PoolRoot";
    static constexpr double CULL_DELAY = 10.0;

    host::Handle<host::Transform> poolRoot;
    host::Handle<SpawnPool> pool;

    // The pool root goes under the canvas of UIManager.
    GamePoolManager();
    // The pool root goes under `canvas` (a root object when null).
    explicit GamePoolManager(host::Transform* canvas);
    // An empty pool on a new pool root under the canvas of UIManager.
    void ClearLaunchState() override;

    // Registers `prefab` under `path`, culling returned instances above `cullAbove` 10 s after a return.
    void InitPrefabPool(const std::string& path, std::shared_ptr<const host::Template> prefab,
                        int preloadAmount, int limitAmount, int cullAbove, int cullMaxPerPass);
    // An active instance of the template registered under `path`; empty when there is none.
    SpawnHandle Spawn(const std::string& path);
    // Back to the pool at once; nothing when that spawn has already ended.
    void Despawn(const SpawnHandle& obj);
    // Back to the pool after `time` seconds, unless it was returned before.
    void Despawn(const SpawnHandle& obj, float time);
    void DespawnAllToPool();
    // Returns everything, then drops every record and destroys its instances.
    void ClearPerfabPool();

  private:
    void MakePoolRoot(host::Transform* canvas);
};
