#pragma once
// Routines: C++20 coroutines started on an owner and resumed by the frame loop.
//
//   host::Routine fadeIn(host::Handle<host::Object> view) {
//       while (view && alpha < 1) { ...; co_await host::nextFrame(); }
//   }
//   owner.startRoutine(fadeIn(view));
//
// The body runs synchronously up to its first wait. Every wait gives up the frame at least once.
// Routines waiting on the same point resume in the order they were started. A routine ends when it
// returns, when it is stopped, or when its owner is destroyed; an inactive owner does not pause it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace host {

class World;

// Names one started routine; reads as finished once it has ended.
struct RoutineId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

// An asynchronous host request (a bundle open, an asset load, a download) that a routine can wait on.
// The service that made it calls finish() on the main thread when the result is in (a worker thread
// hands its result over first); waiting routines resume at the next routine point of the frame loop.
class Request {
  public:
    virtual ~Request() = default;
    bool done() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void setProgress(float progress) { progress_ = progress; }
    void finish() { done_ = true; }

  private:
    bool done_ = false;
    float progress_ = 0.0f;
};

class Routine {
  public:
    struct promise_type {
        // GCC 12 aggregate-initialises a promise without a user-declared default constructor from the
        // coroutine's arguments; this declaration keeps member coroutines with arguments compiling.
        promise_type() {}
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        World* world = nullptr;
        std::uint32_t slot = UINT32_MAX;
        // The slot's generation while this routine holds it: a routine ended early (its owner destroyed
        // under it) must not touch the slot once another routine has taken it.
        std::uint32_t generation = 0;
        // The routine waiting for this one to end, if any.
        std::coroutine_handle<promise_type> continuation;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // co_await on a routine from inside another: it starts with the same owner and the waiting
    // routine resumes as soon as it ends.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle waiting);
    void await_resume() const noexcept {}

    // Hands the coroutine over (to the world that runs it).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
enum class WaitKind : std::uint8_t { NextFrame, EndOfFrame, Seconds, Until, Request, Child };
struct WaitAwaiter {
    explicit WaitAwaiter(WaitKind k, double s = 0.0) : kind(k), seconds(s) {}
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<const Request> request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame, after the per-frame calls.
inline detail::WaitAwaiter nextFrame() {
    return detail::WaitAwaiter(detail::WaitKind::NextFrame);
}
// Resume at the end of this frame, after drawing (or of the next one when already past it).
inline detail::WaitAwaiter endOfFrame() {
    return detail::WaitAwaiter(detail::WaitKind::EndOfFrame);
}
// Resume once this many seconds of frame time have passed.
inline detail::WaitAwaiter seconds(double s) {
    return detail::WaitAwaiter(detail::WaitKind::Seconds, s);
}
// Poll the condition once per frame, resume the first time it holds.
inline detail::WaitAwaiter until(std::function<bool()> condition) {
    detail::WaitAwaiter wait(detail::WaitKind::Until);
    wait.condition = std::move(condition);
    return wait;
}
// Resume once the request is done.
inline detail::WaitAwaiter waitFor(std::shared_ptr<const Request> request) {
    detail::WaitAwaiter wait(detail::WaitKind::Request);
    wait.request = std::move(request);
    return wait;
}

}  // namespace host
