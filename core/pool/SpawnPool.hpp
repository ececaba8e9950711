#pragma once
// The named object pool on the pool root: template records by name, spawn, return now or after a delay
// (a return before then cancels it), return everything, and clear.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/pool/PrefabPool.hpp"
#include "core/pool/SpawnHandle.hpp"
#include "host/bundle/template.hpp"
#include "host/core/component.hpp"

class SpawnPool final : public host::Component {
  public:
    explicit SpawnPool(std::string poolName) : Component(host::Calls::Frame), poolName(std::move(poolName)) {}

    std::string poolName;

    // Registers (or replaces) the record of `name` and makes its preloaded instances.
    void CreatePrefabPool(const std::string& name, std::shared_ptr<const host::Template> prefab,
                          PrefabPoolSettings settings);
    bool HasPrefabPool(const std::string& name) const { return pools_.count(name) != 0; }
    const PrefabPool* GetPrefabPool(const std::string& name) const;

    // An active instance of the record, detached from the pool root; empty when there is no record or the
    // template makes nothing.
    SpawnHandle Spawn(const std::string& name);
    // Returns the instance of this spawn at once; false when the spawn has already ended.
    bool Despawn(const SpawnHandle& spawn);
    // Returns it once `seconds` of frame time have passed, unless it has been returned before.
    void Despawn(const SpawnHandle& spawn, float seconds);
    // Every live spawn.
    std::vector<SpawnHandle> SpawnedInstances() const;
    // Destroys every instance and forgets every record.
    void Clear();

  protected:
    void onFrame() override;

  private:
    struct DelayedDespawn {
        double due;
        SpawnHandle spawn;
        // Earliest first in the heap.
        friend bool operator<(const DelayedDespawn& a, const DelayedDespawn& b) { return a.due > b.due; }
    };

    PooledInstance* MakeInstance(PrefabPool& record);
    SpawnHandle Hand(PooledInstance& instance, PrefabPool& record);
    void Cull(PrefabPool& record, double now);
    static double Now();

    std::unordered_map<std::string, PrefabPool> pools_;
    std::vector<DelayedDespawn> delayed_;
};
