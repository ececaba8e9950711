#pragma once
// A machine's looping effect hung at a marker of its model: spawned from the effect pool, the marker put
// at its own depth, the effect at the marker's origin, level and at unit scale.
#include <string_view>

#include "core/pool/SpawnHandle.hpp"
#include "host/core/object.hpp"

class HungEffect {
  public:
    HungEffect() = delete;

    // The effect of that name (under the effect path) under point; empty for a missing point, an empty
    // name or an effect the pool does not hold.
    static SpawnHandle Spawn(host::Transform* point, std::string_view name, float pointZ);
};
