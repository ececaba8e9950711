// The routine scheduler of the world: slots, wait lists, resumption and ending.
#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"

namespace host {

// Gives a coroutine frame a slot, reusing the last freed one before growing the vector. Growth can
// move every slot, so a RoutineSlot reference taken earlier must not be used after this call.
std::uint32_t World::adoptRoutine(Routine::Handle handle, Handle<Tracked> owner) {
    std::uint32_t index;
    if (!freeRoutineSlots_.empty()) {
        index = freeRoutineSlots_.back();
        freeRoutineSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineSlot& slot = routines_[index];
    slot.handle = handle;
    // Raised here and again in endSlot: a new slot runs its first routine at 1, rests at 2 and
    // runs the next at 3, so an old id or wait entry matches neither.
    slot.generation += 1;
    // Slot indexes are reused in any order; the serial alone tells which routine started first,
    // and the wait lists sort by it.
    slot.serial = ++routineSerial_;
    slot.owner = owner;
    slot.ownerKind = RoutineSlot::OwnerKind::Other;
    slot.child = UINT32_MAX;
    slot.parent = UINT32_MAX;
    slot.live = true;
    // The owner's kind is remembered with its count, so releaseOwnerCount can take the count back
    // without another dynamic_cast.
    if (Tracked* t = owner.get()) {
        if (auto* o = dynamic_cast<Object*>(t)) {
            ++o->routineCount_;
            slot.ownerKind = RoutineSlot::OwnerKind::Object;
        } else if (auto* c = dynamic_cast<Component*>(t)) {
            ++c->routineCount_;
            slot.ownerKind = RoutineSlot::OwnerKind::Component;
        }
    }
    handle.promise().world = this;
    handle.promise().slot = index;
    handle.promise().generation = slot.generation;
    ++liveRoutines_;
    return index;
}

// Takes the frame over from the Routine; an empty one yields a default id and starts nothing.
RoutineId World::startRoutine(Tracked& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    const std::uint32_t index = adoptRoutine(handle, Handle<Tracked>(&owner));
    // Taken before the body runs: a body that finishes at once ends its slot and raises the
    // generation, and this id then correctly reads as not running.
    const RoutineId id{index, routines_[index].generation};
    resumeTopLevel(index);
    return id;
}

bool World::routineRunning(RoutineId id) const {
    return id.index < routines_.size() && routines_[id.index].generation == id.generation &&
           routines_[id.index].live;
}

void World::stopRoutine(RoutineId id) {
    if (routineRunning(id)) killRoutine(id.index);
}

// Resumes can nest, as when a body starts another routine. Only the outermost one, back at depth
// 0, frees the ended frames.
void World::resumeTopLevel(std::uint32_t index) {
    ++resumeDepth_;
    routines_[index].handle.resume();
    --resumeDepth_;
    if (resumeDepth_ == 0) flushFinishedRoutines();
}

bool World::holdsSlot(const Routine::promise_type& promise) const {
    return promise.slot < routines_.size() && routines_[promise.slot].live &&
           routines_[promise.slot].generation == promise.generation;
}

void World::suspendRoutine(const Routine::promise_type& promise, detail::WaitAwaiter& wait) {
    // An ended routine still runs to its next wait; it is freed from there and waits for nothing.
    if (!holdsSlot(promise)) return;
    const std::uint32_t index = promise.slot;
    RoutineSlot& slot = routines_[index];
    slot.waitKind = wait.kind;
    // The frame this wait was made in; outside the loop that is the frame just run.
    slot.waitFrame = inFrame_ ? time_.frameCount : time_.frameCount - 1;
    slot.waitUntil = time_.time + wait.seconds;
    slot.condition = std::move(wait.condition);
    slot.request = std::move(wait.request);
    const Waiting entry{slot.serial, index, slot.generation};
    insertWaiting(wait.kind == detail::WaitKind::EndOfFrame ? endWaiting_ : frameWaiting_, entry);
}

// Searches from the back: serial 5 put into 3, 7, 9 steps past 9 and 7 and lands after 3.
void World::insertWaiting(std::vector<Waiting>& list, Waiting entry) {
    // Kept in start order; most entries belong at the end.
    std::size_t at = list.size();
    while (at > 0 && list[at - 1].serial > entry.serial) --at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void World::resumeWaiting(std::vector<Waiting>& list, bool endOfFrame) {
    // Waits made while this list is walked land in the fresh list, for the next frame.
    walkBuffer_.swap(list);
    for (const Waiting& entry : walkBuffer_) {
        RoutineSlot& slot = routines_[entry.slot];
        // Ending a routine leaves its entries in the wait lists; they are dropped here, when the
        // slot is dead or has a newer generation.
        if (!slot.live || slot.generation != entry.generation) continue;
        bool ready = endOfFrame;
        if (!endOfFrame && slot.waitFrame != time_.frameCount) {
            switch (slot.waitKind) {
                case detail::WaitKind::NextFrame:
                    ready = true;
                    break;
                case detail::WaitKind::Seconds:
                    // The small slack keeps a rounding error in the summed time from costing one
                    // more frame.
                    ready = time_.time + 1e-9 >= slot.waitUntil;
                    break;
                case detail::WaitKind::Until:
                    // An empty condition counts as met, and so does a null request below, so
                    // neither can hang its routine.
                    ready = !slot.condition || slot.condition();
                    break;
                case detail::WaitKind::Request:
                    ready = !slot.request || slot.request->done();
                    break;
                default:
                    break;
            }
        }
        // The condition may have ended this routine (or its owner).
        if (!slot.live || slot.generation != entry.generation) continue;
        if (!ready) {
            // The entry keeps its old serial, so a routine that waits for many frames does not
            // lose its place in start order.
            insertWaiting(list, entry);
            continue;
        }
        // Cleared before the resume, because the body may store its next wait in this same slot.
        slot.condition = nullptr;
        slot.request.reset();
        resumeTopLevel(entry.slot);
    }
    walkBuffer_.clear();
}

void World::releaseOwnerCount(RoutineSlot& slot) {
    Tracked* owner = slot.owner.get();
    if (!owner) return;
    if (slot.ownerKind == RoutineSlot::OwnerKind::Object) {
        --static_cast<Object*>(owner)->routineCount_;
    } else if (slot.ownerKind == RoutineSlot::OwnerKind::Component) {
        --static_cast<Component*>(owner)->routineCount_;
    }
}

// Frees the slot for reuse at once but only queues the coroutine frame, which may still be
// executing. The new generation makes ids, wait entries and the frame's own promise stale.
void World::endSlot(std::uint32_t index) {
    RoutineSlot& slot = routines_[index];
    releaseOwnerCount(slot);
    slot.live = false;
    slot.generation += 1;
    slot.owner.reset();
    slot.condition = nullptr;
    slot.request.reset();
    if (slot.parent != UINT32_MAX && routines_[slot.parent].child == index)
        routines_[slot.parent].child = UINT32_MAX;
    slot.parent = UINT32_MAX;
    slot.child = UINT32_MAX;
    finished_.push_back(slot.handle);
    slot.handle = {};
    freeRoutineSlots_.push_back(index);
    --liveRoutines_;
}

// A routine stopped while running can still reach its end later, when its slot may belong to
// another; the generation check keeps it from ending that one.
void World::routineFinished(const Routine::promise_type& promise) {
    if (holdsSlot(promise)) endSlot(promise.slot);
}

void World::killRoutine(std::uint32_t index) {
    if (index >= routines_.size() || !routines_[index].live) return;
    // Both links are read first because endSlot clears them. If A waits on B and B on C, killing B
    // ends B, then C, then A.
    const std::uint32_t child = routines_[index].child;
    const std::uint32_t parent = routines_[index].parent;
    endSlot(index);
    // A routine and the routines it waits on, or that wait on it, stand and fall together.
    if (child != UINT32_MAX) killRoutine(child);
    if (parent != UINT32_MAX && routines_[parent].live &&
        routines_[parent].waitKind == detail::WaitKind::Child)
        killRoutine(parent);
    if (resumeDepth_ == 0) flushFinishedRoutines();
}

void World::killRoutinesOf(const Tracked& owner) {
    for (std::uint32_t i = 0; i < routines_.size(); ++i) {
        // One kill may end several routines, so live is tested afresh for each slot.
        if (routines_[i].live && routines_[i].owner.get() == &owner) killRoutine(i);
    }
}

void World::flushFinishedRoutines() {
    // Frames are freed only here, when no routine is running, so no frame is freed under its own feet.
    while (!finished_.empty()) {
        Routine::Handle h = finished_.back();
        // Taken off the list before it is destroyed: destructors of the frame's locals may end
        // more routines and flush again, and must not find this handle.
        finished_.pop_back();
        if (h) h.destroy();
    }
}

}  // namespace host
