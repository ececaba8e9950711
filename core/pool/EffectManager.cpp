/*
 * Spawns a pooled effect, places it and books its timed return before handing it out; if nothing
 * spawns, the caller gets an empty handle.
 */
#include "core/pool/EffectManager.hpp"

#include "core/pool/GamePoolManager.hpp"

SpawnHandle EffectManager::ShowEffect(const std::string& path, host::Vec3 pos, float lifeTime) {
    GamePoolManager& pools = pools_ ? *pools_ : GamePoolManager::Instance();
    SpawnHandle effect = pools.Spawn(path);
    host::Transform* trans = effect.get();
    if (!trans) return {};
    trans->setPosition(pos);
    trans->setLocalScale({1.0f, 1.0f, 1.0f});
    pools.Despawn(effect, lifeTime);
    return effect;
}
