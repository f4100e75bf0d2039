#pragma once
// Single-threaded tasks for asynchronous work (loads, start-up steps, ads). A Task coroutine
// starts at once. Awaiting a finished task continues at once; awaiting a pending one resumes
// later from the main loop (frame step 4), never inside the call that finishes it.
// A TaskCompletionSource makes a task that code completes by hand.
//
// A task coroutine is bound to its owner, as a routine is to its host: the owner is the object of
// a member function coroutine (or a free coroutine's first parameter, taken by reference) when it
// is a Trackable (any engine Object). Once the owner has died the coroutine never resumes into it:
// at its next resume its frame is destroyed and the task completes as cancelled (IsCancelled;
// the result is a default value), so whatever awaits it goes on.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/MainThread.h"
#include "engine/runtime/Routine.h"

namespace engine {

namespace detail {
struct TaskStateBase {
    bool done = false;
    bool cancelled = false;
    std::vector<std::function<void()>> continuations;
    void Finish() {
        done = true;
        auto conts = std::move(continuations);
        continuations.clear();
        for (auto& c : conts)
            MainThread::Post(std::move(c));
    }
};
template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
    void Cancel() {
        cancelled = true;
        if constexpr (std::is_default_constructible_v<T>) value.emplace();
        Finish();
    }
};
template <>
struct TaskState<void> : TaskStateBase {
    void Cancel() {
        cancelled = true;
        Finish();
    }
};

// Resumes a waiting coroutine, unless it was a routine that has since been stopped.
template <typename P>
std::function<void()> MakeResumer(std::coroutine_handle<P> h) {
    if constexpr (std::is_same_v<P, Routine::promise_type>) {
        std::weak_ptr<RoutineState> weak = RoutineOf(h);
        return [weak, h] {
            auto s = weak.lock();
            if (!s || s->done || s->stack.empty() || s->stack.back() != h) return;
            if (s->hasHost && s->host.expired()) {
                CurrentScheduler().Stop(s);
                return;
            }
            CurrentScheduler().Resume(s);
        };
    } else {
        void* address = h.address();
        const std::uint64_t serial = h.promise().serial;
        // The frame may have been freed (at shutdown, or dropped with its owner) by then.
        return [address, serial] { Scheduler::ResumeTask(address, serial); };
    }
}

struct TaskPromiseBase : TaskFrame {
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }

protected:
    // The coroutine's parameters: the first one is the owner when it is a Trackable.
    template <typename First, typename... Rest>
    void BindOwner(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Trackable, std::remove_cv_t<First>>) {
            owner = static_cast<const Trackable&>(first).Lifetime();
            hasOwner = true;
        }
    }
    void BindOwner() {}
};

// The promise of Task<T>: registers its frame and completes its state.
template <typename Promise, typename State>
struct TaskPromise : TaskPromiseBase {
    std::shared_ptr<State> state = std::make_shared<State>();
    TaskPromise() { Register(); }
    template <typename... Params>
    explicit TaskPromise(Params&... params) {
        BindOwner(params...);
        Register();
    }
    ~TaskPromise() { Scheduler::RemoveTaskFrame(Handle().address()); }
    std::coroutine_handle<Promise> Handle() {
        return std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this));
    }
    void Drop() override {
        std::shared_ptr<State> s = state;
        Handle().destroy();  // frees this promise too
        s->Cancel();
    }

private:
    void Register() { Scheduler::AddTaskFrame(Handle().address(), this); }
};
}  // namespace detail

template <typename T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::TaskPromise<promise_type, State> {
        using detail::TaskPromise<promise_type, State>::TaskPromise;
        using detail::TaskPromise<promise_type, State>::state;
        Task get_return_object() { return Task(state); }
        template <typename V>
        void return_value(V&& v) {
            state->value.emplace(std::forward<V>(v));
            state->Finish();
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    // Completed because its owner died before it finished.
    bool IsCancelled() const { return state_ && state_->cancelled; }
    const T& Result() const { return *state_->value; }

    // Runs `fn` with the result on the main loop once the task is done (at once if it is).
    void ContinueWith(std::function<void(const T&)> fn) const {
        if (!state_) return;
        if (state_->done)
            fn(*state_->value);
        else
            state_->continuations.push_back([s = state_, fn = std::move(fn)] { fn(*s->value); });
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->continuations.push_back(detail::MakeResumer(h));
        }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(s);
    }

private:
    std::shared_ptr<State> state_;
};

template <>
class Task<void> {
public:
    using State = detail::TaskState<void>;

    struct promise_type : detail::TaskPromise<promise_type, State> {
        using detail::TaskPromise<promise_type, State>::TaskPromise;
        using detail::TaskPromise<promise_type, State>::state;
        Task get_return_object() { return Task(state); }
        void return_void() { state->Finish(); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    // Completed because its owner died before it finished.
    bool IsCancelled() const { return state_ && state_->cancelled; }

    void ContinueWith(std::function<void()> fn) const {
        if (!state_) return;
        if (state_->done)
            fn();
        else
            state_->continuations.push_back(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->continuations.push_back(detail::MakeResumer(h));
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    static Task Completed() {
        auto s = std::make_shared<State>();
        s->done = true;
        return Task(s);
    }

private:
    std::shared_ptr<State> state_;
};

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<typename Task<T>::State>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->done; }

    template <typename V = T, typename = std::enable_if_t<!std::is_void_v<V>>>
    bool TrySetResult(V value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        state_->Finish();
        return true;
    }
    template <typename V = T, typename = std::enable_if_t<std::is_void_v<V>>>
    bool TrySetResult() {
        if (state_->done) return false;
        state_->Finish();
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::State> state_;
};

// A task that finishes when every given task has.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
