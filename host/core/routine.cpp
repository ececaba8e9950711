#include "host/core/routine.hpp"

#include <exception>
#include <string>

#include "host/core/world.hpp"
#include "host/log.hpp"

namespace host {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // Never started: nobody else owns the frame.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle waiting) {
    World* world = waiting.promise().world;
    Handle child = release();
    if (!world->holdsSlot(waiting.promise())) {
        // The waiting routine has already ended: the child never runs.
        world->finished_.push_back(child);
        return std::noop_coroutine();
    }
    const std::uint32_t parent = waiting.promise().slot;
    const std::uint32_t slot = world->adoptRoutine(child, world->routines_[parent].owner);
    world->routines_[slot].parent = parent;
    world->routines_[parent].child = slot;
    world->routines_[parent].waitKind = detail::WaitKind::Child;
    child.promise().continuation = waiting;
    // The child runs at once, up to its first wait, and hands back to the frame loop from there.
    return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    std::coroutine_handle<promise_type> next = promise.continuation;
    if (!promise.world) return std::noop_coroutine();
    promise.world->routineFinished(promise);
    // A waiting routine that ended meanwhile (with its owner) is not resumed.
    if (next && promise.world->holdsSlot(next.promise())) return next;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logError(std::string("a routine stopped on an exception: ") + e.what());
    } catch (...) {
        logError("a routine stopped on an exception");
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle waiting) {
    waiting.promise().world->suspendRoutine(waiting.promise(), *this);
}
}  // namespace detail

}  // namespace host
