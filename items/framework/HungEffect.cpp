/*
 * Takes an effect from the pool and resets its local transform under the given marker, whose own z
 * changes too.
 */
#include "items/framework/HungEffect.hpp"

#include <string>

#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"

SpawnHandle HungEffect::Spawn(host::Transform* point, std::string_view name, float pointZ) {
    if (!point || name.empty()) return {};
    // Done before the spawn, so the marker keeps this z even when no effect comes back.
    point->setLocalZ(pointZ);
    SpawnHandle effect =
        GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + std::string(name));
    host::Transform* trans = effect.get();
    if (!trans) return {};
    trans->setParent(point, false);
    trans->setLocalPosition({0.0f, 0.0f, 0.0f});
    trans->setLocalRotation(0.0f);
    trans->setLocalScale({1.0f, 1.0f, 1.0f});
    return effect;
}
