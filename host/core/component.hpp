#pragma once
// Components: behaviour attached to a scene object, called by the frame loop through virtual hooks.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "host/core/handle.hpp"

namespace host {

class Object;
class World;
class Routine;
struct RoutineId;

// Which per-frame lists a component joins. A component that needs no calls (a sprite, a collider) passes
// Calls::None and costs the frame loop nothing.
enum class Calls : std::uint8_t { None = 0, Frame = 1, AfterFrame = 2, FixedStep = 4, Focus = 8, All = 15 };
// One call list per flag above, in the order of their bits.
inline constexpr int kCallLists = 4;
constexpr Calls operator|(Calls a, Calls b) {
    return static_cast<Calls>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool any(Calls set, Calls flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// Maps the objects and components of a copied tree to their copies, so a copied component can point
// its handles at its own tree instead of the original's.
class CopyMap {
  public:
    void add(const Tracked& source, Tracked& copy) { map_[source.slotIndex()] = &copy; }
    // A handle into the source tree becomes the same place in the copy; any other handle stays.
    template <class T>
    void remap(Handle<T>& handle) const {
        T* target = handle.get();
        if (!target) return;
        auto it = map_.find(target->slotIndex());
        if (it != map_.end()) handle = Handle<T>(static_cast<T*>(it->second));
    }

  private:
    std::unordered_map<std::uint32_t, Tracked*> map_;
};

// Base of every behaviour on a scene object. Subclasses override the hooks they need:
//   onCreate       inside addComponent (or a copy), synchronously;
//   onStart        once, after the code that attached it has returned, before its first onFrame;
//   onFrame        every frame; onAfterFrame after every frame's per-frame calls and routines;
//   onFixedStep    every fixed physics step; onFocusChanged when the app gains or loses focus;
//   onDestroy      when the component or its object goes.
// A disabled component, or one on an inactive object, gets no per-frame, after-frame or fixed calls.
class Component : public Tracked {
  public:
    ~Component() override = default;

    Object& object() const { return *object_; }
    Handle<Object> objectHandle() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool activeAndEnabled() const { return enabled_ && objectActive_; }
    Calls calls() const { return calls_; }

    // Shorthands on the owning object.
    template <class T>
    T* getComponent() const;

    // A routine that ends when this component (or its object) is destroyed.
    RoutineId startRoutine(Routine routine);

    // Deferred to the end of the frame; destroyNow at once.
    void destroy();
    void destroyNow();
    bool destroying() const { return destroyQueued_ || dying_; }

    // A copy for a copied tree; null (the default) leaves this component out of copies. Derive from
    // Copyable<Derived> to get it from the copy constructor.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

  protected:
    explicit Component(Calls calls = Calls::All) : calls_(calls) {}
    // Copies the settings, never the owner or the life-cycle state.
    Component(const Component& other) : Tracked(other), calls_(other.calls_), enabled_(other.enabled_) {}

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onFixedStep() {}
    virtual void onFocusChanged(bool hasFocus) {}
    virtual void onDestroy() {}
    // After a tree copy: point handles at the copy's own objects (map.remap(handle)).
    virtual void remapAfterCopy(const CopyMap& map) {}
    // For a component that keeps a copy of its object's state in a service (a collider, a body): from
    // then on onObjectChanged runs whenever the object's transform (or an ancestor's), its activity or
    // layer, or this component's enabled flag changes, and when the object or an ancestor starts to go.
    void watchObject();
    virtual void onObjectChanged() {}

  private:
    friend class World;
    friend class Object;

    Object* object_ = nullptr;
    Calls calls_;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    bool watching_ = false;
    // The object's activity in the hierarchy, kept here by the object: the frame loop's walks then read
    // only the component, not its object far away in memory.
    bool objectActive_ = false;
    std::uint32_t routineCount_ = 0;
    // Position in each of the world's call lists, for removal without a search.
    std::uint32_t callIndex_[kCallLists] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

// CRTP helper: Copyable<MyBehaviour> (or Copyable<MyItem, BaseItem>) implements clone() with the copy
// constructor.
template <class Derived, class Base = Component>
class Copyable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace host
