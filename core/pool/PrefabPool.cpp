/*
 * Drops entries whose handle has gone empty from both lists; the rest keep their order, so spawned
 * stays oldest first.
 */
#include "core/pool/PrefabPool.hpp"

#include <algorithm>

void PrefabPool::Prune() {
    auto gone = [](const host::Handle<PooledInstance>& instance) { return !instance; };
    spawned.erase(std::remove_if(spawned.begin(), spawned.end(), gone), spawned.end());
    despawned.erase(std::remove_if(despawned.begin(), despawned.end(), gone), despawned.end());
}
