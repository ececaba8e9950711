#pragma once
// The world: owner of every scene object, the frame loop, routines, time, randomness and input.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/handle.hpp"
#include "host/core/input.hpp"
#include "host/core/random.hpp"
#include "host/core/routine.hpp"
#include "host/core/time.hpp"

namespace host {

class Component;
class Object;

// A service run by the frame loop at fixed points (physics in the fixed step, the renderer in the draw
// phase, the window in the input phase). Register with World::addSystem; lower order runs first.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    // First thing in the frame, before the input is sampled: a window queues its events into Input here.
    virtual void input(World&) {}
    // Each fixed step, after the components' onFixedStep.
    virtual void fixedStep(World&, float dt) {}
    // After the per-frame calls, before the routines of the frame resume.
    virtual void frame(World&) {}
    // After the after-frame calls.
    virtual void afterFrame(World&) {}
    virtual void draw(World&) {}
    // After the end-of-frame routines, before deferred destroys.
    virtual void endOfFrame(World&) {}
};

struct WorldConfig {
    // Fixed frame length; 0 runs on the device clock.
    float frameDt = 1.0f / 60.0f;
    float fixedDt = 0.02f;
    std::uint64_t seed = 1;
    // Fixed steps run in one frame at most (the clock catches up no further).
    int maxFixedStepsPerFrame = 8;
};

// Frame order: input sampled (after the systems' input phase); fixed steps; per-frame calls in creation
// order; routines waiting for the next frame, seconds, conditions and requests; after-frame calls; drawing;
// end-of-frame routines; deferred destroys. One world is current at a time (the latest constructed);
// host::world() reaches it.
class World {
  public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current() { return current_; }

    // --- objects
    Object* createObject(std::string name, Object* parent = nullptr);
    // A copy of the tree with its copyable components (their onCreate runs after the whole tree exists).
    Object* copy(const Object& source, Object* parent = nullptr, bool keepWorld = false);
    // The first root object of that name ("Canvas", "EventSystem").
    Object* findRoot(std::string_view name) const;
    std::size_t rootCount() const { return roots_.size(); }
    Object* root(std::size_t index) const { return roots_[index].get(); }

    // --- frame loop
    void step();
    void run(std::uint64_t frames);
    // Queued: delivered to the components in the next frame's input phase.
    void setFocus(bool hasFocus);
    bool hasFocus() const { return hasFocus_; }
    void addSystem(FrameSystem& system, int order = 0);
    void removeSystem(FrameSystem& system);

    // --- routines
    // Runs the body up to its first wait; the routine ends with the owner (an Object or a Component).
    RoutineId startRoutine(Tracked& owner, Routine routine);
    void stopRoutine(RoutineId id);
    bool routineRunning(RoutineId id) const;
    std::size_t routineCount() const { return liveRoutines_; }

    // --- clocks, randomness, input
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const WorldConfig& config() const { return config_; }

    // --- scene changes
    // Moves on whenever a transform, an active flag, a layer, a component's enabled flag or the set of
    // objects and components changes (and when a service says so), never otherwise: a service that read
    // the scene at one count can skip reading it again while the count stays.
    std::uint64_t changeCount() const { return changes_; }
    void noteChange() { ++changes_; }
    // Moves on whenever an object changes its parent.
    std::uint64_t parentChangeCount() const { return parentChanges_; }

    // --- services of the layers above
    // One object per service type that a higher layer offers the objects of this world (the place scene to
    // its items). The world keeps only the pointer and forgets it when it goes, so a new world starts with
    // none; null takes the service away.
    template <class Service>
    void setService(Service* service) {
        std::erase_if(services_,
                      [](const ServiceEntry& entry) { return entry.key == serviceKey<Service>(); });
        if (service) services_.push_back({serviceKey<Service>(), service});
    }
    // The service of that type, or null.
    template <class Service>
    Service* service() const {
        for (const ServiceEntry& entry : services_) {
            if (entry.key == serviceKey<Service>()) return static_cast<Service*>(entry.service);
        }
        return nullptr;
    }
    // The service of that type, else fallback.
    template <class Service>
    Service& serviceOr(Service& fallback) const {
        Service* found = service<Service>();
        return found ? *found : fallback;
    }

  private:
    struct ServiceEntry {
        const void* key;
        void* service;
    };
    // One address per service type.
    template <class Service>
    static const void* serviceKey() {
        static const char key = 0;
        return &key;
    }

    friend class Object;
    friend class Component;
    friend class Routine;
    friend struct detail::WaitAwaiter;
    friend struct Routine::promise_type::FinalAwaiter;

    struct RoutineSlot {
        Routine::Handle handle;
        std::uint32_t generation = 0;
        std::uint64_t serial = 0;
        Handle<Tracked> owner;
        detail::WaitKind waitKind = detail::WaitKind::NextFrame;
        std::uint64_t waitFrame = 0;
        double waitUntil = 0.0;
        std::function<bool()> condition;
        std::shared_ptr<const Request> request;
        std::uint32_t child = UINT32_MAX;
        std::uint32_t parent = UINT32_MAX;
        enum class OwnerKind : std::uint8_t { Object, Component, Other } ownerKind = OwnerKind::Other;
        bool live = false;
    };
    struct Waiting {
        std::uint64_t serial;
        std::uint32_t slot;
        std::uint32_t generation;
    };

    void registerComponent(Component& component);
    void unregisterComponent(Component& component);
    void queueStart(Component& component);
    void runPendingStarts();
    template <class Hook>
    void walkCalls(Calls flag, Hook hook);
    void deliverFocus();
    void runFixedSteps();
    double deviceSeconds() const;
    void queueDestroy(Tracked& target);
    void destroyObjectNow(Object& object);
    void destroyNowOrNest(Tracked& target);
    void finishNestedDestroys();
    void destroyComponentNow(Component& component);
    void runDeferredDestroys();
    void compactCalls();

    std::uint32_t adoptRoutine(Routine::Handle handle, Handle<Tracked> owner);
    void resumeTopLevel(std::uint32_t slot);
    bool holdsSlot(const Routine::promise_type& promise) const;
    void suspendRoutine(const Routine::promise_type& promise, detail::WaitAwaiter& wait);
    void routineFinished(const Routine::promise_type& promise);
    void endSlot(std::uint32_t slot);
    void releaseOwnerCount(RoutineSlot& slot);
    void killRoutine(std::uint32_t slot);
    void killRoutinesOf(const Tracked& owner);
    void flushFinishedRoutines();
    void resumeWaiting(std::vector<Waiting>& list, bool endOfFrame);
    static void insertWaiting(std::vector<Waiting>& list, Waiting entry);

    static inline World* current_ = nullptr;
    World* previous_ = nullptr;
    WorldConfig config_;
    Time time_;
    Random random_;
    Input input_;
    std::uint64_t changes_ = 0;
    std::vector<ServiceEntry> services_;
    std::uint64_t parentChanges_ = 0;
    bool inFrame_ = false;
    bool inEndOfFramePhase_ = false;
    bool hasFocus_ = true;
    std::vector<bool> focusQueue_;
    double fixedAccumulator_ = 0.0;
    double realStart_ = 0.0;
    double lastReal_ = 0.0;

    std::vector<std::unique_ptr<Object>> roots_;
    // Per kind of call (Frame, AfterFrame, FixedStep, Focus) the components that take it, in creation
    // order, so a walk visits no component without that call; null marks a removed one until compaction.
    std::vector<Component*> calls_[kCallLists];
    bool callsHaveHoles_ = false;
    std::vector<Handle<Component>> pendingStarts_, startBuffer_;
    std::vector<Handle<Tracked>> pendingDestroys_, destroyBuffer_;
    // destroyNow from inside destroyed hooks waits here until the outer destroy is done.
    int destroyDepth_ = 0;
    std::vector<Handle<Tracked>> nestedDestroys_;

    struct SystemEntry {
        FrameSystem* system;
        int order;
    };
    std::vector<SystemEntry> systems_;

    std::vector<RoutineSlot> routines_;
    std::vector<std::uint32_t> freeRoutineSlots_;
    std::uint64_t routineSerial_ = 0;
    std::size_t liveRoutines_ = 0;
    std::vector<Waiting> frameWaiting_, endWaiting_, walkBuffer_;
    std::vector<Routine::Handle> finished_;
    int resumeDepth_ = 0;
};

// The current world's facilities, for code that has no world at hand.
World& world();
inline const Time& time() {
    return world().time();
}
inline Random& random() {
    return world().random();
}
inline Input& input() {
    return world().input();
}

}  // namespace host
