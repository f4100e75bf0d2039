#pragma once
// Waiting coroutines (routines and tasks) and the conditions they wait for. One Scheduler per
// Application; it resumes waiters in frame step 4 and end-of-frame waiters in step 7.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {
class Application;
}

namespace engine::detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::vector<std::coroutine_handle<>> stack;  // root first; the last one is suspended or running
    LifeWeak host;
    bool hasHost = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    std::uint64_t id = 0;
};

// What the scheduler knows of a live task coroutine frame (the base of its promise).
struct TaskFrame {
    LifeWeak owner;
    bool hasOwner = false;
    // Unique over the run: a later frame at the same address is not taken for a freed one.
    std::uint64_t serial = 0;
    bool OwnerGone() const { return hasOwner && owner.expired(); }
    // Destroys the frame and completes its task as cancelled.
    virtual void Drop() = 0;

protected:
    ~TaskFrame() = default;
};

struct WaitSpec {
    enum class Kind { Frames, GameTime, RealTime, Until, EndOfFrame };
    Kind kind = Kind::Frames;
    std::int64_t frame = 0;  // Frames: resume once the frame count reaches this
    double until = 0.0;      // GameTime / RealTime
    std::function<bool()> predicate;
    std::int64_t registeredFrame = 0;
};

class Scheduler {
public:
    explicit Scheduler(Application& app) : app_(app) {}
    ~Scheduler();

    // Registers a routine whose root frame is already on state->stack, and runs it to its first wait.
    void Start(const std::shared_ptr<RoutineState>& state);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Stop(const std::shared_ptr<RoutineState>& state);

    // `routine` is null for task coroutines.
    void AddWait(WaitSpec wait, std::coroutine_handle<> handle, std::shared_ptr<RoutineState> routine);
    void ProcessFrameWaits();
    void ProcessEndOfFrame();
    // Destroys every routine frame; used at shutdown.
    void StopAll();

    std::size_t RunningRoutines() const;
    std::size_t Waiters() const { return waiters_.size(); }

    // Task coroutine frames that are alive, by frame address, so shutdown can free the ones that
    // never finish and a resume can tell a freed frame or a dead owner.
    static std::unordered_map<void*, TaskFrame*>& LiveTaskFrames();
    static void DestroyLiveTaskFrames();
    // Registers a live task frame (giving it its serial) and forgets it.
    static void AddTaskFrame(void* address, TaskFrame* frame);
    static void RemoveTaskFrame(void* address);
    // The live task frame at `address` with that serial, or nullptr.
    static TaskFrame* FindTaskFrame(void* address, std::uint64_t serial);
    // Resumes a suspended task frame if it is still alive; one whose owner died is dropped instead.
    static void ResumeTask(void* address, std::uint64_t serial);

    static std::shared_ptr<RoutineState> CurrentState(const RoutineState* raw);

private:
    struct Waiter {
        WaitSpec wait;
        std::coroutine_handle<> handle;
        std::shared_ptr<RoutineState> routine;
        std::uint64_t taskSerial = 0;  // task waiters: the frame that waits
    };
    bool Ready(const WaitSpec& wait) const;
    void Destroy(RoutineState& state);
    void Process(std::vector<Waiter>& list, bool endOfFrame);

    Application& app_;
    std::vector<Waiter> waiters_;
    std::vector<Waiter> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t nextId_ = 1;
    int processing_ = 0;
};

Scheduler& CurrentScheduler();

}  // namespace engine::detail
