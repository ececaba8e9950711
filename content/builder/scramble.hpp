#pragma once
// The one-byte scramble of the configuration tables: every byte XORed with the game's key. The game
// undoes it with ConfigManager::DeEncrypt; tests/content checks the two against each other.
#include <cstdint>
#include <vector>

#include "core/config/ConfigManager.hpp"

namespace content {

// Its own inverse: scrambles plain tables and unscrambles built ones.
inline void scrambleBytes(std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t& b : bytes) b ^= ConfigManager::SCRAMBLE_BYTE;
}

}  // namespace content
