#pragma once
// Routines: C++20 coroutines run by the frame loop on behalf of a host (usually a
// MonoBehaviour). A routine runs at once up to its first wait, then resumes in frame step 4
// (end-of-frame waits in step 7). It stops when stopped through its handle, when it returns, or
// when its host dies; a stopped routine's frame is destroyed, so its locals are released.
//
//   engine::Routine Blink(Light* l) {
//       while (true) { co_await engine::WaitForSeconds{0.5f}; l->Toggle(); }
//   }
//   handle = behaviour->StartCoroutine(Blink(light));
//
// With GCC 12, never write a lambda inside a co_await expression: the compiler destroys it twice.
// Name the awaiter first:  engine::WaitUntil ready{[this] { return done_; }}; co_await ready;
// (scripts/check-coroutines.sh, run as a test, refuses the unsafe form.)
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/runtime/detail/Scheduler.h"

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();  // never started
    }

    // Awaiting a routine from inside a routine runs it as a nested step of the same routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    void Stop();
    bool IsValid() const { return !state_.expired(); }
    bool operator==(const RoutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }
    std::weak_ptr<detail::RoutineState> State() const { return state_; }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// Starts a routine bound to `host` (nullptr = bound to nothing; runs until done or stopped).
RoutineHandle StartRoutine(Routine routine, const Trackable* host);

// Runs `fn` once after the delay, unless `owner` has died by then. The delay is game seconds
// (following the time scale) unless `realtime` is set.
RoutineHandle Invoke(const Trackable* owner, float seconds, std::function<void()> fn, bool realtime = false);

namespace detail {
template <typename Promise>
std::shared_ptr<RoutineState> RoutineOf(std::coroutine_handle<Promise> h) {
    if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
        return Scheduler::CurrentState(h.promise().state);
    } else {
        return nullptr;
    }
}
template <typename Promise>
void Suspend(WaitSpec wait, std::coroutine_handle<Promise> h) {
    CurrentScheduler().AddWait(std::move(wait), h, RoutineOf(h));
}
std::int64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
}  // namespace detail

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::Frames;
        s.frame = detail::CurrentFrame() + 1;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Resumes after `count` frames; 0 or less continues at once.
struct WaitFrames {
    int count = 1;
    bool await_ready() const noexcept { return count <= 0; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::Frames;
        s.frame = detail::CurrentFrame() + count;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Game seconds: stalls while the time scale is 0. Resumes on a later frame even for 0 s.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::GameTime;
        s.until = detail::CurrentGameTime() + seconds;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Real seconds: goes on whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::RealTime;
        s.until = detail::CurrentRealTime() + seconds;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Continues at once when the predicate already holds, else checks it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::Until;
        s.predicate = predicate;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::Until;
        s.predicate = [p = predicate] { return !p(); };
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::WaitSpec s;
        s.kind = detail::WaitSpec::Kind::EndOfFrame;
        detail::Suspend(std::move(s), h);
    }
    void await_resume() const noexcept {}
};

// Awaiting a started routine waits until it is no longer running.
inline WaitUntil operator co_await(const RoutineHandle& h) {
    return WaitUntil{[h] { return !h.IsRunning(); }};
}

}  // namespace engine
