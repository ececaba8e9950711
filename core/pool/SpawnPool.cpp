/*
 * Keeps the instances of each template in two lists, spawned and despawned, and moves them between
 * the lists instead of creating and destroying them each time. A spawn takes a returned instance
 * first, makes a new one while below the limit, and otherwise reuses the oldest spawn. Both reuse
 * and return leave earlier SpawnHandles reading as absent. The frame call carries out the delayed
 * returns that are due and then the culls.
 */
#include "core/pool/SpawnPool.hpp"

#include <algorithm>

#include "host/core/object.hpp"
#include "host/core/world.hpp"

// Reads 0 when no world is current. Due times for returns and culls are set and compared on this
// one clock.
double SpawnPool::Now() {
    host::World* world = host::World::current();
    return world ? world->time().time : 0.0;
}

void SpawnPool::CreatePrefabPool(const std::string& name, std::shared_ptr<const host::Template> prefab,
                                 PrefabPoolSettings settings) {
    auto existing = pools_.find(name);
    if (existing != pools_.end()) {
        // Instances of the replaced record are destroyed, not carried over, since they were made
        // from the old template. Spawned ones go as well, so their holders lose them.
        for (auto* list : {&existing->second.spawned, &existing->second.despawned}) {
            for (const host::Handle<PooledInstance>& instance : *list) {
                if (instance) instance->object().destroyNow();
            }
        }
        pools_.erase(existing);
    }
    PrefabPool& record = pools_.emplace(name, PrefabPool(name, std::move(prefab), settings)).first->second;
    // Stops at the smaller of the two amounts: a preload of 5 with a limit of 3 makes 3 instances.
    for (int i = 0; i < settings.preloadAmount && i < settings.limitAmount; ++i) {
        PooledInstance* instance = MakeInstance(record);
        if (!instance) break;
        record.despawned.push_back(*instance);
    }
}

const PrefabPool* SpawnPool::GetPrefabPool(const std::string& name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second;
}

PooledInstance* SpawnPool::MakeInstance(PrefabPool& record) {
    if (!record.prefab) return nullptr;
    host::Object* made = record.prefab->instantiate(object().world(), &object());
    if (!made) return nullptr;
    made->setActive(false);
    PooledInstance* instance = made->addComponent<PooledInstance>();
    instance->prefabName = record.name;
    return instance;
}

SpawnHandle SpawnPool::Hand(PooledInstance& instance, PrefabPool& record) {
    // The id must move on before the SpawnHandle is built, because the handle copies it. On an
    // instance's third spawn the id is 3, and a handle that still carries 2 reads as absent.
    ++instance.spawnId;
    instance.spawned = true;
    record.spawned.push_back(instance);
    host::Object& target = instance.object();
    target.setParent(nullptr, false);
    target.setActive(true);
    return SpawnHandle(instance);
}

SpawnHandle SpawnPool::Spawn(const std::string& name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return {};
    PrefabPool& record = it->second;
    // After this both lists hold only live instances, so the handles taken below can be
    // dereferenced, and destroyed instances no longer count toward the limit.
    record.Prune();
    if (!record.despawned.empty()) {
        PooledInstance* instance = record.despawned.back().get();
        record.despawned.pop_back();
        return Hand(*instance, record);
    }
    if (record.TotalCount() < record.settings.limitAmount) {
        PooledInstance* instance = MakeInstance(record);
        return instance ? Hand(*instance, record) : SpawnHandle();
    }
    if (record.spawned.empty()) return {};
    // At the limit: the oldest spawn ends and its instance serves the new one.
    PooledInstance* oldest = record.spawned.front().get();
    // Taken off the front so that Hand can append it as the newest. With a limit of 3 and spawns
    // A, B, C, a fourth spawn reuses A's instance and the order becomes B, C, A.
    record.spawned.erase(record.spawned.begin());
    oldest->spawned = false;
    return Hand(*oldest, record);
}

bool SpawnPool::Despawn(const SpawnHandle& spawn) {
    // Null once the spawn has ended, so a late second return cannot take the instance from whoever
    // holds it now.
    PooledInstance* instance = spawn.instance();
    if (!instance) return false;
    auto it = pools_.find(instance->prefabName);
    if (it == pools_.end()) return false;
    PrefabPool& record = it->second;
    auto at = std::find(record.spawned.begin(), record.spawned.end(), host::Handle<PooledInstance>(instance));
    if (at == record.spawned.end()) return false;
    record.spawned.erase(at);
    instance->spawned = false;
    host::Object& target = instance->object();
    target.setActive(false);
    target.setParent(&object(), false);
    record.despawned.push_back(*instance);
    // A pass that is already due keeps its time, so frequent returns do not push it back. With
    // cullAbove 1, two instances and a delay of 10, a return at 100 s sets the pass for 110 s.
    if (record.cullAt < 0.0 && record.TotalCount() > record.settings.cullAbove) {
        record.cullAt = Now() + record.settings.cullDelay;
    }
    return true;
}

void SpawnPool::Despawn(const SpawnHandle& spawn, float seconds) {
    if (!spawn) return;
    delayed_.push_back({Now() + seconds, spawn});
    std::push_heap(delayed_.begin(), delayed_.end());
}

// Returns handles by value, so the caller may despawn while walking the result.
std::vector<SpawnHandle> SpawnPool::SpawnedInstances() const {
    std::vector<SpawnHandle> out;
    for (const auto& [name, record] : pools_) {
        for (const host::Handle<PooledInstance>& instance : record.spawned) {
            if (instance) out.emplace_back(*instance);
        }
    }
    return out;
}

void SpawnPool::Clear() {
    for (auto& [name, record] : pools_) {
        for (auto* list : {&record.spawned, &record.despawned}) {
            for (const host::Handle<PooledInstance>& instance : *list) {
                if (instance) instance->object().destroyNow();
            }
        }
    }
    pools_.clear();
    delayed_.clear();
}

void SpawnPool::Cull(PrefabPool& record, double now) {
    record.Prune();
    int destroyed = 0;
    // The total includes spawned instances, but only returned ones are destroyed. With cullAbove
    // 5, 4 spawned and 4 returned, 3 must go; if cullMaxPerPass is 2, this pass takes 2 and the
    // next one, a full delay later, takes the third.
    while (destroyed < record.settings.cullMaxPerPass && !record.despawned.empty() &&
           record.TotalCount() > record.settings.cullAbove) {
        record.despawned.back()->object().destroyNow();
        record.despawned.pop_back();
        ++destroyed;
    }
    const bool more = !record.despawned.empty() && record.TotalCount() > record.settings.cullAbove;
    record.cullAt = more ? now + record.settings.cullDelay : -1.0;
}

void SpawnPool::onFrame() {
    const double now = Now();
    // A spawn that ended early (returned, reused or destroyed) makes its entry stale: Despawn refuses it.
    while (!delayed_.empty() && delayed_.front().due <= now) {
        std::pop_heap(delayed_.begin(), delayed_.end());
        SpawnHandle spawn = delayed_.back().spawn;
        delayed_.pop_back();
        Despawn(spawn);
    }
    for (auto& [name, record] : pools_) {
        if (record.cullAt >= 0.0 && record.cullAt <= now) Cull(record, now);
    }
}
