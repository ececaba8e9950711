/*
 * Owns the root objects and drives their components through a fixed per-frame sequence: input,
 * starts, fixed steps, frame calls, routines, after-frame calls, drawing, end-of-frame routines,
 * then deferred destruction. Components sit in one call list per hook kind and remember their
 * index there, so removal only blanks an entry, and the holes are closed once the frame's walks
 * are over. Starts and destroys are queued as handles, so a target that goes in the meantime is
 * skipped. Destruction handles one tree or component at a time; requests made from its hooks wait
 * in a nested list.
 */
#include "host/core/world.hpp"

#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <typeinfo>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/log.hpp"

namespace host {

// Requires a live World: the current pointer is dereferenced unchecked.
World& world() {
    return *World::current();
}

World::World(WorldConfig config) : config_(config), random_(config.seed) {
    // Worlds stack: the newest becomes current, and its destructor puts the earlier one back.
    previous_ = current_;
    current_ = this;
    time_.fixedDeltaTime = config_.fixedDt;
    // A `frameDt` of zero or less selects the device clock; 1/60 then stands in for the first
    // frame, which has no earlier one to measure from.
    time_.deltaTime = config_.frameDt > 0.0f ? config_.frameDt : 1.0f / 60.0f;
    realStart_ = deviceSeconds();
    for (auto& list : calls_) list.reserve(256);
    pendingStarts_.reserve(64);
    startBuffer_.reserve(64);
    pendingDestroys_.reserve(64);
    destroyBuffer_.reserve(64);
    frameWaiting_.reserve(64);
    endWaiting_.reserve(64);
    walkBuffer_.reserve(64);
}

World::~World() {
    while (!roots_.empty()) destroyObjectNow(*roots_.front());
    // Routines not owned by an object or component are still in their slots after the roots are
    // gone, so every slot is swept.
    for (std::uint32_t i = 0; i < routines_.size(); ++i) killRoutine(i);
    flushFinishedRoutines();
    if (current_ == this) current_ = previous_;
}

double World::deviceSeconds() const {
    using namespace std::chrono;
    // Steady clock, so it never runs backwards; only differences between two readings mean
    // anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// ---- objects

Object* World::createObject(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object(*this, std::move(name)));
    noteChange();
    Object* o = object.get();
    auto& list = parent ? parent->children_ : roots_;
    o->parent_ = parent;
    // Taken before the push, so it equals the new position: with three siblings present the object
    // gets index 3.
    o->siblingIndex_ = static_cast<int>(list.size());
    o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    list.push_back(std::move(object));
    return o;
}

Object* World::findRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name_ == name) return root.get();
    }
    return nullptr;
}

namespace {
std::string typeName(const Component& c) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(c).name();
    // The demangler allocates with malloc, so the string must go back through free; a null result
    // is harmless here.
    std::free(readable);
    return name;
}
}  // namespace

// Works in phases: build all objects and clones, set the world pose, remap handles, register for
// calls, run onCreate, then queue starts. Hooks may therefore rely on the whole copied tree being
// there.
Object* World::copy(const Object& source, Object* parent, bool keepWorld) {
    CopyMap map;
    std::vector<Component*> copies;
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    auto copyTree = [&](auto& self, const Object& from, Object* under) -> Object* {
        Object* o = createObject(from.name_, under);
        map.add(from, *o);
        o->layer_ = from.layer_;
        o->localPosition_ = from.localPosition_;
        o->localRotation_ = from.localRotation_;
        o->localScale_ = from.localScale_;
        // Done while the copy has no components or children; those added below then pick up the
        // inactive state from it.
        if (!from.activeSelf_) o->setActive(false);
        for (const auto& original : from.components_) {
            std::unique_ptr<Component> clone = original->clone();
            if (!clone) {
                logWarning("the copy of \"" + from.name_ + "\" leaves out a component of type " +
                           typeName(*original) + ", which cannot be copied");
                continue;
            }
            map.add(*original, *clone);
            clone->object_ = o;
            clone->objectActive_ = o->activeInHierarchy_;
            copies.push_back(clone.get());
            o->components_.push_back(std::move(clone));
        }
        for (const auto& child : from.children_) self(self, *child, o);
        return o;
    };
    Object* root = copyTree(copyTree, source, parent);
    if (keepWorld) root->setWorldPose(source.position(), source.rotation(), source.lossyScale());

    // Every copy is in place, with its handles pointing into the copied tree, before any hook runs.
    std::vector<Handle<Component>> created(copies.begin(), copies.end());
    for (Component* c : copies) c->remapAfterCopy(map);
    for (Component* c : copies) registerComponent(*c);
    for (auto& h : created) {
        if (Component* c = h.get()) c->onCreate();
    }
    // A separate pass, so activity is judged after every onCreate has run and may have changed it.
    for (auto& h : created) {
        if (Component* c = h.get(); c && c->activeAndEnabled()) queueStart(*c);
    }
    return root;
}

// ---- components

namespace {
// The position of a flag here is also its index in `calls_` and in each component's `callIndex_`;
// FixedStep, for example, is list 2.
constexpr Calls kListFlags[kCallLists] = {Calls::Frame, Calls::AfterFrame, Calls::FixedStep, Calls::Focus};

constexpr int listOf(Calls flag) {
    for (int i = 0; i < kCallLists; ++i) {
        if (kListFlags[i] == flag) return i;
    }
    return 0;
}
}  // namespace

// A component that asks for several hooks enters several lists and keeps a separate index for
// each.
void World::registerComponent(Component& c) {
    for (int i = 0; i < kCallLists; ++i) {
        if (!any(c.calls_, kListFlags[i])) continue;
        c.callIndex_[i] = static_cast<std::uint32_t>(calls_[i].size());
        calls_[i].push_back(&c);
    }
}

void World::unregisterComponent(Component& c) {
    for (int i = 0; i < kCallLists; ++i) {
        if (c.callIndex_[i] == UINT32_MAX) continue;
        // Blanking instead of erasing keeps the other components' indices right and lets a walk in
        // progress carry on.
        calls_[i][c.callIndex_[i]] = nullptr;
        c.callIndex_[i] = UINT32_MAX;
        callsHaveHoles_ = true;
    }
}

void World::compactCalls() {
    if (!callsHaveHoles_) return;
    for (int i = 0; i < kCallLists; ++i) {
        std::vector<Component*>& list = calls_[i];
        // Closes holes in place and keeps call order: [A, null, B] becomes [A, B], and B's stored
        // index goes from 2 to 1.
        std::size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->callIndex_[i] = static_cast<std::uint32_t>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
    callsHaveHoles_ = false;
}

void World::queueStart(Component& c) {
    // A component starts at most once and waits in the queue at most once.
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void World::runPendingStarts() {
    // Starts may attach further components; they start in this same pass, after their creator's start.
    while (!pendingStarts_.empty()) {
        // The swap leaves onStart free to queue more starts without disturbing the list being
        // iterated.
        startBuffer_.swap(pendingStarts_);
        for (const Handle<Component>& h : startBuffer_) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped for being inactive can be queued
            // again later.
            c->startQueued_ = false;
            if (c->started_ || c->dying_ || !c->activeAndEnabled()) continue;
            // Set before the hook, so a queueStart for this component from within onStart does
            // nothing.
            c->started_ = true;
            c->onStart();
        }
        startBuffer_.clear();
    }
}

template <class Hook>
void World::walkCalls(Calls flag, Hook hook) {
    // Components added during the walk are called from the next frame on; removed ones leave a hole.
    // Components queued for destruction still run: they stay in the world until the frame ends.
    const std::vector<Component*>& list = calls_[listOf(flag)];
    const std::size_t count = list.size();
    // Walks by index because a hook may add components and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->activeAndEnabled()) continue;
        hook(*c);
    }
}

// ---- lifetime

void World::queueDestroy(Tracked& target) {
    // Marked objects stop taking part in physics at once, before they go.
    noteChange();
    pendingDestroys_.emplace_back(&target);
}

void World::destroyNowOrNest(Tracked& target) {
    // While another destruction is running, the request is only recorded; finishNestedDestroys
    // picks it up when the depth is back to 0.
    if (destroyDepth_ > 0) {
        nestedDestroys_.emplace_back(&target);
        return;
    }
    if (auto* o = dynamic_cast<Object*>(&target)) {
        destroyObjectNow(*o);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        destroyComponentNow(*c);
    }
}

void World::finishNestedDestroys() {
    while (destroyDepth_ == 0 && !nestedDestroys_.empty()) {
        // Taken from the back, so the latest request goes first. The entry is popped before
        // destroying, since that call can re-enter this loop.
        Handle<Tracked> next = nestedDestroys_.back();
        nestedDestroys_.pop_back();
        if (Tracked* t = next.get()) destroyNowOrNest(*t);
    }
}

// The order matters: mark the whole tree, tell watchers, run onDestroy, then end routines and
// release handles, and only then free memory. During the hooks the tree can still be reached
// through handles.
void World::destroyObjectNow(Object& object) {
    if (object.dying_) return;
    noteChange();
    if (destroyDepth_ > 0) {
        destroyNowOrNest(object);
        return;
    }
    ++destroyDepth_;
    std::vector<Object*> tree;
    object.collectTree(tree, true);
    // Marking everything first makes destroying() true across the tree before any hook runs, and
    // repeated destroy calls on its objects return early.
    for (Object* o : tree) o->dying_ = true;
    for (Object* o : tree) {
        if (o->watchers_) o->tellWatchers();
    }
    for (Object* o : tree) {
        for (auto& c : o->components_) {
            if (c->dying_) continue;
            c->dying_ = true;
            c->onDestroy();
        }
    }
    // Hooks may have added objects or components to the dying tree: gather it again for the clean-up.
    tree.clear();
    object.collectTree(tree, true);
    for (Object* o : tree) {
        for (auto& c : o->components_) {
            c->dying_ = true;
            if (c->routineCount_ > 0) killRoutinesOf(*c);
            unregisterComponent(*c);
            c->releaseSlot();
        }
        if (o->routineCount_ > 0) killRoutinesOf(*o);
        o->dying_ = true;
        o->releaseSlot();
    }
    auto& list = object.siblings();
    const int index = object.siblingIndex_;
    // Ownership is moved out first, so the erase does not delete the object while the sibling list
    // is being changed.
    std::unique_ptr<Object> owned = std::move(list[index]);
    list.erase(list.begin() + index);
    // Closes the gap in the numbering: removing index 1 of four siblings turns 2 and 3 into 1 and
    // 2.
    for (std::size_t i = index; i < list.size(); ++i) list[i]->siblingIndex_ = static_cast<int>(i);
    // The memory goes while the depth is still raised, so destroy requests made by destructors are
    // nested too.
    owned.reset();
    --destroyDepth_;
    finishNestedDestroys();
}

void World::destroyComponentNow(Component& c) {
    if (c.dying_) return;
    noteChange();
    if (destroyDepth_ > 0) {
        destroyNowOrNest(c);
        return;
    }
    ++destroyDepth_;
    c.dying_ = true;
    // Keeps the object's watcher count in step, as destroyObjectNow uses it to decide whether to
    // tell watchers.
    if (c.watching_) --c.object_->watchers_;
    c.onDestroy();
    if (c.routineCount_ > 0) killRoutinesOf(c);
    unregisterComponent(c);
    c.releaseSlot();
    auto& list = c.object_->components_;
    // Looked up by address only now, because onDestroy may have changed the list. The erase frees
    // the component, so `c` must not be used after it.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    --destroyDepth_;
    finishNestedDestroys();
}

void World::runDeferredDestroys() {
    // Destroyed hooks may queue more; they go in this same pass.
    while (!pendingDestroys_.empty()) {
        // Swapped out so hooks can queue further destroys during the loop; the outer loop then
        // takes those as well.
        destroyBuffer_.swap(pendingDestroys_);
        for (const Handle<Tracked>& h : destroyBuffer_) {
            if (Tracked* t = h.get()) destroyNowOrNest(*t);
        }
        destroyBuffer_.clear();
    }
}

// ---- frame loop

void World::addSystem(FrameSystem& system, int order) {
    // Inserts before the first larger order, so systems of equal order run in the order they were
    // added.
    auto at =
        std::find_if(systems_.begin(), systems_.end(), [&](const SystemEntry& e) { return e.order > order; });
    systems_.insert(at, SystemEntry{&system, order});
}

void World::removeSystem(FrameSystem& system) {
    std::erase_if(systems_, [&](const SystemEntry& e) { return e.system == &system; });
}

void World::setFocus(bool hasFocus) {
    // Only queued here; components hear of it at the next deliverFocus, after input has been
    // sampled.
    focusQueue_.push_back(hasFocus);
}

void World::deliverFocus() {
    for (bool focus : focusQueue_) {
        // Repeats are dropped, but real flips are each delivered: with focus held, false then true
        // gives two calls.
        if (focus == hasFocus_) continue;
        hasFocus_ = focus;
        const std::vector<Component*>& list = calls_[listOf(Calls::Focus)];
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            // Unlike walkCalls, this does not ask for `started_`, so a component can be told
            // before its onStart.
            if (!c || !c->activeAndEnabled()) continue;
            c->onFocusChanged(focus);
        }
    }
    focusQueue_.clear();
}

void World::runFixedSteps() {
    // Leftover time carries over: with a 0.02 step, a 0.05 frame runs two steps and keeps 0.01 for
    // the next frame.
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // A small tolerance keeps a frame that equals the step length from missing its step to rounding.
    while (fixedAccumulator_ + 1e-9 >= config_.fixedDt && steps < config_.maxFixedStepsPerFrame) {
        // Hooks read the step length as deltaTime during a step; the frame's own value is put back
        // after the loop.
        time_.deltaTime = config_.fixedDt;
        walkCalls(Calls::FixedStep, [](Component& c) { c.onFixedStep(); });
        for (const SystemEntry& e : systems_) e.system->fixedStep(*this, config_.fixedDt);
        fixedAccumulator_ -= config_.fixedDt;
        ++steps;
    }
    // On reaching the step limit the backlog is dropped, so one slow frame does not burden the
    // following ones.
    if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
    time_.deltaTime = frameDelta;
}

void World::step() {
    inFrame_ = true;
    if (config_.frameDt > 0.0f) {
        time_.deltaTime = config_.frameDt;
        // Multiplied rather than summed, so rounding errors do not build up: frame 3 at 0.02 reads
        // 0.06.
        time_.time = static_cast<double>(time_.frameCount) * config_.frameDt;
        time_.realtimeSinceStartup = time_.time;
    } else {
        const double now = deviceSeconds() - realStart_;
        if (time_.frameCount > 0) {
            // A long stall (a breakpoint, a suspended app) counts as one slow frame, not a jump in time.
            time_.deltaTime = static_cast<float>(std::clamp(now - lastReal_, 0.0, 0.1));
            time_.time += time_.deltaTime;
        }
        lastReal_ = now;
        time_.realtimeSinceStartup = now;
    }

    // Sources (the window) queue their events first, so this frame's sample already holds them.
    for (const SystemEntry& e : systems_) e.system->input(*this);
    input_.sample();
    deliverFocus();

    runPendingStarts();
    runFixedSteps();

    // Starts what the fixed steps attached, so those components get onStart before their first
    // onFrame.
    runPendingStarts();
    walkCalls(Calls::Frame, [](Component& c) { c.onFrame(); });
    for (const SystemEntry& e : systems_) e.system->frame(*this);

    // Routines resume between the frame and after-frame calls, so onAfterFrame sees what they
    // changed.
    resumeWaiting(frameWaiting_, false);

    walkCalls(Calls::AfterFrame, [](Component& c) { c.onAfterFrame(); });
    for (const SystemEntry& e : systems_) e.system->afterFrame(*this);

    for (const SystemEntry& e : systems_) e.system->draw(*this);

    inEndOfFramePhase_ = true;
    resumeWaiting(endWaiting_, true);
    inEndOfFramePhase_ = false;
    for (const SystemEntry& e : systems_) e.system->endOfFrame(*this);

    // Destruction waits until drawing and routines are done, so objects destroyed this frame stay
    // readable until here.
    runDeferredDestroys();
    // Must stay outside the walks: closing holes shifts entries, and a running walk would skip
    // some.
    compactCalls();
    ++time_.frameCount;
    inFrame_ = false;
}

void World::run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) step();
}

}  // namespace host
