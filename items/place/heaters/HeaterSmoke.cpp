/*
 * Show spawns only when the handle is empty and otherwise loops the effect already there, so the
 * caller must keep one SpawnHandle per smoke point.
 */
#include "items/place/heaters/HeaterSmoke.hpp"

#include <string>

#include "core/constants/PathConst.hpp"
#include "core/pool/GamePoolManager.hpp"

namespace HeaterSmoke {

void Show(SpawnHandle& efc, host::Transform* point, const ItemData* row) {
    if (!row || row->effect.empty()) return;
    if (!efc && point) {
        efc = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + row->effect);
        if (host::Transform* smoke = efc.get()) {
            // Parented first, because the position and scale below are relative to the point.
            smoke->setParent(point);
            smoke->setLocalPosition({0.0f, 0.0f, 0.0f});
            smoke->setLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    BaseItem::SetEffectLoop(efc.get(), true);
}

void Stop(const SpawnHandle& efc) {
    BaseItem::SetEffectLoop(efc.get(), false);
}

}  // namespace HeaterSmoke
