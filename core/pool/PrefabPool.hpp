#pragma once
// One template's record in a spawn pool: its settings and its instances, spawned (oldest first) and
// returned.
#include <memory>
#include <string>
#include <vector>

#include "core/pool/PooledInstance.hpp"
#include "host/bundle/template.hpp"
#include "host/core/handle.hpp"

struct PrefabPoolSettings {
    // Instances made at registration.
    int preloadAmount = 1;
    // At most this many instances in all; a spawn beyond takes back the oldest spawned one.
    int limitAmount = 50;
    // Returned instances above this total are destroyed, cullMaxPerPass at a time, cullDelay after a return.
    int cullAbove = 1;
    int cullMaxPerPass = 10;
    double cullDelay = 10.0;
};

class PrefabPool {
  public:
    PrefabPool(std::string name, std::shared_ptr<const host::Template> prefab, PrefabPoolSettings settings)
        : name(std::move(name)), prefab(std::move(prefab)), settings(settings) {}

    std::string name;
    std::shared_ptr<const host::Template> prefab;
    PrefabPoolSettings settings;
    std::vector<host::Handle<PooledInstance>> spawned;
    std::vector<host::Handle<PooledInstance>> despawned;
    // Frame time of the next cull pass; negative when none is due.
    double cullAt = -1.0;

    // Forgets instances destroyed from outside the pool.
    void Prune();
    int TotalCount() const { return static_cast<int>(spawned.size() + despawned.size()); }
};
