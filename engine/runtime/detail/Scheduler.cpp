/*
 * Keeps suspended coroutines in two wait lists and resumes them once their conditions hold.
 * AddWait files a wait; Process later takes the whole list, drops entries whose coroutine is gone,
 * keeps the unready ones and resumes the rest, which may file new waits. Routines are tracked by
 * shared state, while tasks are known by frame address and serial in a map shared by all
 * Schedulers.
 */
#include "engine/runtime/detail/Scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Application.h"

namespace engine::detail {

Scheduler::~Scheduler() {
    StopAll();
}

// A null pointer gives a null result, which AddWait takes to mean a task; otherwise the state must
// already be owned by a shared_ptr.
std::shared_ptr<RoutineState> Scheduler::CurrentState(const RoutineState* raw) {
    return raw ? const_cast<RoutineState*>(raw)->shared_from_this() : nullptr;
}

void Scheduler::Start(const std::shared_ptr<RoutineState>& state) {
    state->id = nextId_++;
    routines_.push_back(state);
    Resume(state);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stack.empty()) return;
    std::shared_ptr<RoutineState> keep = state;
    state->running = true;
    std::coroutine_handle<> top = state->stack.back();
    top.resume();
    state->running = false;
    // A routine that stops itself cannot be destroyed while its code runs, so Stop only sets the
    // flag and the frames go here, after control returns.
    if (state->stopRequested && !state->done) Destroy(*state);
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    if (state->running) {
        state->stopRequested = true;  // freed when it next suspends
        return;
    }
    Destroy(*state);
}

void Scheduler::Destroy(RoutineState& state) {
    // Set first, so a local's destructor that calls Stop on this routine returns at once instead
    // of entering Destroy again.
    state.done = true;
    // Innermost first, so a parent's locals outlive the nested routine that may use them.
    while (!state.stack.empty()) {
        std::coroutine_handle<> h = state.stack.back();
        state.stack.pop_back();
        h.destroy();
    }
}

void Scheduler::AddWait(WaitSpec wait, std::coroutine_handle<> handle,
                        std::shared_ptr<RoutineState> routine) {
    wait.registeredFrame = app_.GetTime().frameCount;
    Waiter w{std::move(wait), handle, std::move(routine)};
    if (!w.routine) {
        auto frame = LiveTaskFrames().find(handle.address());
        if (frame != LiveTaskFrames().end()) w.taskSerial = frame->second->serial;
    }
    if (w.wait.kind == WaitSpec::Kind::EndOfFrame)
        endOfFrame_.push_back(std::move(w));
    else
        waiters_.push_back(std::move(w));
}

bool Scheduler::Ready(const WaitSpec& wait) const {
    const TimeState& t = app_.GetTime();
    switch (wait.kind) {
        case WaitSpec::Kind::Frames:
            return t.frameCount >= wait.frame;
        case WaitSpec::Kind::GameTime:
            // A 0 s wait filed in frame 10 is ready from frame 11, not in the same frame. The
            // tolerance absorbs rounding: a wait until 1.5 passes at 1.4999999995.
            return t.frameCount > wait.registeredFrame && t.time >= wait.until - 1e-9;
        case WaitSpec::Kind::RealTime:
            return t.frameCount > wait.registeredFrame && t.realtimeSinceStartup >= wait.until - 1e-9;
        case WaitSpec::Kind::Until:
            return t.frameCount > wait.registeredFrame && wait.predicate && wait.predicate();
        case WaitSpec::Kind::EndOfFrame:
            return true;
    }
    return false;
}

void Scheduler::Process(std::vector<Waiter>& list, bool endOfFrame) {
    ++processing_;
    std::vector<Waiter> current;
    // Resumed coroutines add waits to `list`, so the pass walks a private vector: `w` stays valid,
    // and a coroutine that waits again is not looked at until the next pass.
    current.swap(list);
    std::vector<Waiter> keep;
    keep.reserve(current.size());  // most waits are not ready yet and stay
    for (std::size_t i = 0; i < current.size(); ++i) {
        Waiter& w = current[i];
        if (w.routine) {
            RoutineState& s = *w.routine;
            if (s.done) continue;
            if (s.hasHost && s.host.expired()) {
                Stop(w.routine);
                continue;
            }
            if (s.stack.empty() || s.stack.back() != w.handle) continue;  // stale
        }
        if (!w.routine) {
            TaskFrame* frame = FindTaskFrame(w.handle.address(), w.taskSerial);
            if (!frame) continue;  // freed
            if (frame->OwnerGone()) {
                frame->Drop();
                continue;
            }
        }
        // The dead-host and dead-owner checks come first because a predicate called by Ready may
        // use that object.
        if (!endOfFrame && !Ready(w.wait)) {
            keep.push_back(std::move(w));
            continue;
        }
        if (w.routine)
            Resume(w.routine);
        else
            ResumeTask(w.handle.address(), w.taskSerial);
    }
    // Waits added while processing went to `list`; the unready ones go before them.
    keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    // With waits A, B, C where only B is ready and waits again as D, the list becomes A, C, D.
    list.swap(keep);
    --processing_;
}

void Scheduler::ProcessFrameWaits() {
    Process(waiters_, false);
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->done; }),
                    routines_.end());
}

void Scheduler::ProcessEndOfFrame() {
    Process(endOfFrame_, true);
}

void Scheduler::StopAll() {
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines)
        if (!r->done) {
            r->stopRequested = false;
            r->running = false;
            Destroy(*r);
        }
    // Task waiters lose only their entries; their frames stay in LiveTaskFrames for
    // DestroyLiveTaskFrames to free.
    waiters_.clear();
    endOfFrame_.clear();
}

std::size_t Scheduler::RunningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->done; }));
}

std::unordered_map<void*, TaskFrame*>& Scheduler::LiveTaskFrames() {
    static std::unordered_map<void*, TaskFrame*> frames;
    return frames;
}

void Scheduler::DestroyLiveTaskFrames() {
    // Destroying one frame may release others (a frame's locals can own tasks); loop until empty.
    while (!LiveTaskFrames().empty()) {
        // begin() is read afresh each time because destroying a frame may erase other entries. The
        // frame's own task is not completed, unlike in Drop.
        void* address = LiveTaskFrames().begin()->first;
        LiveTaskFrames().erase(address);
        std::coroutine_handle<>::from_address(address).destroy();
    }
}

void Scheduler::AddTaskFrame(void* address, TaskFrame* frame) {
    static std::uint64_t nextSerial = 0;
    // Serials start at 1, so a waiter's default of 0 matches no frame.
    frame->serial = ++nextSerial;
    LiveTaskFrames()[address] = frame;
}

void Scheduler::RemoveTaskFrame(void* address) {
    LiveTaskFrames().erase(address);
}

TaskFrame* Scheduler::FindTaskFrame(void* address, std::uint64_t serial) {
    auto it = LiveTaskFrames().find(address);
    // If frame 7 was freed and frame 8 now sits at its address, a resume that carries 7 gets
    // nullptr.
    return it != LiveTaskFrames().end() && it->second->serial == serial ? it->second : nullptr;
}

void Scheduler::ResumeTask(void* address, std::uint64_t serial) {
    TaskFrame* frame = FindTaskFrame(address, serial);
    if (!frame) return;  // freed (at shutdown, or dropped)
    if (frame->OwnerGone()) {
        frame->Drop();
        return;
    }
    std::coroutine_handle<>::from_address(address).resume();
}

Scheduler& CurrentScheduler() {
    Application* app = Application::Current();
    assert(app && "a coroutine waited with no Application running");
    return app->GetScheduler();
}

}  // namespace engine::detail
