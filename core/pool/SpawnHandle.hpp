#pragma once
// A holder's reference to one spawn of a pooled instance. It reads as absent once that spawn has ended:
// the instance was returned (and perhaps handed to someone else since) or destroyed.
#include <cstdint>

#include "core/pool/PooledInstance.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class SpawnHandle {
  public:
    SpawnHandle() = default;
    SpawnHandle(PooledInstance& instance) : instance_(instance), spawnId_(instance.spawnId) {}

    // The instance while this spawn lasts, else null.
    host::Transform* get() const {
        PooledInstance* instance = instance_.get();
        return instance && instance->spawned && instance->spawnId == spawnId_ ? &instance->object() : nullptr;
    }
    host::Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    PooledInstance* instance() const { return get() ? instance_.get() : nullptr; }
    void reset() { *this = SpawnHandle(); }

    friend bool operator==(const SpawnHandle& a, const SpawnHandle& b) {
        return a.instance_ == b.instance_ && a.spawnId_ == b.spawnId_;
    }

  private:
    host::Handle<PooledInstance> instance_;
    std::uint32_t spawnId_ = 0;
};
