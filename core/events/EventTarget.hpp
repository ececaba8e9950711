#pragma once
// Anything whose operations can be bound as event handlers. It owns a lifetime token: handlers and events
// keep only a weak view of it, so a destroyed target is skipped instead of being called through a dangling
// pointer.
#include <memory>

class EventTarget {
  public:
    EventTarget() = default;
    // A copy is a different object with a lifetime of its own.
    EventTarget(const EventTarget&) : alive_(std::make_shared<char>()) {}
    EventTarget& operator=(const EventTarget&) { return *this; }
    virtual ~EventTarget() = default;

    // Expires when this object is destroyed.
    std::weak_ptr<const void> AliveToken() const { return alive_; }

  private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};
