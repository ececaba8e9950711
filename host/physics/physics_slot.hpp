#pragma once
// The slot a physics component holds in its physics world (used by the physics module only).
#include <cstdint>

namespace host {

class PhysicsSlot {
  public:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    std::uint32_t physicsSlot() const { return slot_; }
    void setPhysicsSlot(std::uint32_t slot) { slot_ = slot; }

  private:
    std::uint32_t slot_ = kNoSlot;
};

}  // namespace host
