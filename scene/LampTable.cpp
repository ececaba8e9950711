/*
 * Keeps one light value per lamp index and adds the values up afresh on request.
 */
#include "scene/LampTable.hpp"

void LampTable::Open(std::uint32_t index, float val) {
    lamps_[index] = val;
}

bool LampTable::Close(std::uint32_t index) {
    return lamps_.erase(index) > 0;
}

float LampTable::Sum() const {
    float sum = 0.0f;
    for (const auto& [index, val] : lamps_) sum += val;
    return sum;
}
