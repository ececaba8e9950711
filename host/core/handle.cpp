#include "host/core/handle.hpp"

namespace host {
namespace {
// Slots whose target is gone, ready for reuse (their generation has already moved on).
std::vector<std::uint32_t> gFreeSlots;

std::uint32_t takeSlot(Tracked* target) {
    std::uint32_t index;
    if (!gFreeSlots.empty()) {
        index = gFreeSlots.back();
        gFreeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(detail::gSlots.size());
        detail::gSlots.push_back({});
    }
    detail::Slot& slot = detail::gSlots[index];
    slot.target = target;
    // Generations stay odd while in use, even while free.
    slot.generation += 1;
    return index;
}
}  // namespace

Tracked::Tracked() : slot_(takeSlot(this)) {}

Tracked::Tracked(const Tracked&) : slot_(takeSlot(this)) {}

Tracked::~Tracked() {
    releaseSlot();
}

void Tracked::releaseSlot() {
    detail::Slot& slot = detail::gSlots[slot_];
    if (slot.target != this) return;
    slot.target = nullptr;
    slot.generation += 1;
    gFreeSlots.push_back(slot_);
}

}  // namespace host
