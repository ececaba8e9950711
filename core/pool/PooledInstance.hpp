#pragma once
// Marks an object made by a spawn pool: which template record it belongs to and which spawn it serves now.
#include <cstdint>
#include <string>

#include "host/core/component.hpp"

class PooledInstance final : public host::Component {
  public:
    PooledInstance() : Component(host::Calls::None) {}

    // The record's name (the template's path).
    std::string prefabName;
    // Moves on with every spawn, so a holder of an earlier spawn can tell it has lost the instance.
    std::uint32_t spawnId = 0;
    bool spawned = false;
};
