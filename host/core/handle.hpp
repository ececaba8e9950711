#pragma once
// Generation-checked weak handles: the one way to keep a reference to a host object across calls.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace host {

// Base of everything a Handle can point at (scene objects, components, host resources). Each tracked
// thing owns a slot in one process-wide table; the slot's generation moves on when the thing goes,
// so every handle to it then reads as absent. Copying a tracked thing gives the copy a slot of its own.
class Tracked {
  public:
    Tracked();
    Tracked(const Tracked&);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    std::uint32_t slotIndex() const { return slot_; }

  protected:
    // From here on every handle to this reads as absent, although the memory still lives.
    void releaseSlot();

  private:
    std::uint32_t slot_;
};

namespace detail {
struct Slot {
    Tracked* target = nullptr;
    // Odd while the slot is in use, so zero never names a live thing and a null handle never resolves.
    std::uint32_t generation = 0;
};
inline std::vector<Slot> gSlots;
inline Tracked* resolve(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= gSlots.size()) return nullptr;
    const Slot& slot = gSlots[index];
    return slot.generation == generation ? slot.target : nullptr;
}
inline std::uint32_t generationOf(const Tracked& tracked) {
    return gSlots[tracked.slotIndex()].generation;
}
}  // namespace detail

// A weak reference to a T (a Tracked subclass). Reads as null once the target is destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            index_ = target->slotIndex();
            generation_ = detail::generationOf(*target);
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : index_(other.rawIndex()), generation_(other.rawGeneration()) {}

    // The target, or null when it is gone (or the handle was never set).
    T* get() const { return static_cast<T*>(detail::resolve(index_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { index_ = generation_ = 0; }

    // Two handles are equal when they were taken from the same target (alive or not).
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

    std::uint32_t rawIndex() const { return index_; }
    std::uint32_t rawGeneration() const { return generation_; }
    static Handle fromRaw(std::uint32_t index, std::uint32_t generation) {
        Handle h;
        h.index_ = index;
        h.generation_ = generation;
        return h;
    }

  private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Typed test through a handle: the target as a U when it is one, else a null handle.
template <class U, class T>
Handle<U> handleCast(const Handle<T>& handle) {
    return Handle<U>(dynamic_cast<U*>(handle.get()));
}

}  // namespace host
