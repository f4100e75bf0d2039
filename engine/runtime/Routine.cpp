/*
 * Runs nested coroutines as a stack of handles in one shared RoutineState: awaiting a routine
 * pushes it, and finishing pops it and resumes the one below. StartRoutine builds that state and
 * gives it to the scheduler, while a RoutineHandle refers to it weakly and so does not keep it
 * alive.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Application.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Read before h.destroy(), which frees the promise that holds it.
    detail::RoutineState* state = h.promise().state;
    if (!state) return std::noop_coroutine();
    state->stack.pop_back();
    h.destroy();
    if (!state->stack.empty()) return state->stack.back();  // back into the awaiting routine
    state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineState* state = parent.promise().state;
    child.promise().state = state;
    state->stack.push_back(child);
    // Returning the child's handle starts it at once in place of the suspended parent.
    return child;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    // A routine started with a host counts as stopped once that host is gone, even if it never
    // finished.
    return s && !s->done && !(s->hasHost && s->host.expired());
}

void RoutineHandle::Stop() {
    if (auto s = state_.lock()) {
        if (Application* app = Application::Current()) app->GetScheduler().Stop(s);
    }
}

RoutineHandle StartRoutine(Routine routine, const Trackable* host) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<detail::RoutineState>();
    if (host) {
        state->host = host->Lifetime();
        state->hasHost = true;
    }
    h.promise().state = state.get();
    state->stack.push_back(h);
    detail::CurrentScheduler().Start(state);
    return RoutineHandle(state);
}

namespace {
// The parameters are taken by value, so the coroutine frame owns `fn` during the wait.
Routine InvokeAfter(float seconds, bool realtime, std::function<void()> fn) {
    if (realtime) co_await WaitForSecondsRealtime{seconds};
    else co_await WaitForSeconds{seconds};
    if (fn) fn();
}
}  // namespace

RoutineHandle Invoke(const Trackable* owner, float seconds, std::function<void()> fn, bool realtime) {
    return StartRoutine(InvokeAfter(seconds, realtime, std::move(fn)), owner);
}

namespace detail {
std::int64_t CurrentFrame() { return Application::Current()->GetTime().frameCount; }
double CurrentGameTime() { return Application::Current()->GetTime().time; }
double CurrentRealTime() { return Application::Current()->GetTime().realtimeSinceStartup; }
}  // namespace detail

}  // namespace engine
