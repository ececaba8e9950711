#pragma once
// The smoke of a heater: a pooled effect named by the row's `effect`, hung at a point of the model,
// spawned on first use and then looped or let die out. A row without an effect shows no smoke.
#include "core/pool/SpawnHandle.hpp"
#include "items/framework/BaseItem.hpp"

namespace HeaterSmoke {

// Spawns the row's effect at point when efc holds none yet (nothing without a point, an effect or a pooled
// template), then loops it.
void Show(SpawnHandle& efc, host::Transform* point, const ItemData* row);
// Lets the smoke die out; nothing for none.
void Stop(const SpawnHandle& efc);

}  // namespace HeaterSmoke
