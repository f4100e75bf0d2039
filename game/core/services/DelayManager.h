#pragma once
// Delayed callbacks: after game seconds (stalling while the time scale is 0), real seconds, the
// next frame, N frames, at the end of the frame, after an engine or custom wait, or once a set
// of delays has ended; plus a queue for the late pass of the frame. Each delay is a routine on
// the DelayManager object (kept across scenes) and returns its handle, which StopExecuter
// cancels. Every delay takes an optional owner: once the owner has died the callback is skipped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "game/core/services/detail/OwnerGuard.h"
#include "game/core/singletons/SingletonMonoBehaviourAutoCreate.h"

namespace Quorvin {

// A wait whose end the game decides: the wait lasts while KeepWaiting() holds (checked at
// once, then once per frame).
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() const = 0;
};

class DelayManager : public SingletonMonoBehaviourAutoCreate<DelayManager> {
public:
    using Callback = std::function<void()>;
    using Handle = engine::RoutineHandle;

    Handle ExecuteInTime(float seconds, Callback callback, const engine::Trackable* owner = nullptr);
    Handle ExecuteInTimeUnscaled(float seconds, Callback callback, const engine::Trackable* owner = nullptr);
    // Runs in the next frame, after that frame's per-frame callbacks.
    Handle ExecuteInOneFrame(Callback callback, const engine::Trackable* owner = nullptr);
    // A count of 0 or less runs the callback at once, inside the call (and returns an empty handle).
    Handle ExecuteInNFrames(int frameCount, Callback callback, const engine::Trackable* owner = nullptr);
    // At the end of the current frame, after rendering.
    Handle ExecuteInEndOnFrame(Callback callback, const engine::Trackable* owner = nullptr);
    Handle ExecuteRoutine(engine::Routine routine);
    // After any engine wait (engine::WaitForSeconds, engine::WaitUntil, ...).
    template <typename Wait>
    Handle ExecuteRoutine(Wait wait, Callback callback, const engine::Trackable* owner = nullptr) {
        return StartCoroutine(AfterWait(std::move(wait), std::move(callback), detail::OwnerGuard(owner)));
    }
    Handle ExecuteCustomRoutine(std::shared_ptr<CustomYieldInstruction> wait, Callback callback,
                                const engine::Trackable* owner = nullptr);
    // Waits for each handle's routine in order; a stopped or empty handle counts as ended.
    void WaitAll(std::vector<Handle> handles, Callback callback, const engine::Trackable* owner = nullptr);

    // A stopped delay never runs its callback; an empty or finished handle is ignored.
    void StopExecuter(Handle handle);

    // Runs in the next late pass: this frame's if it has not begun yet, else the next frame's.
    void ExecuteBeforeLateUpdate(Callback callback, const engine::Trackable* owner = nullptr);
    std::size_t BeforeLateUpdateCount() const { return _beforeLateUpdateCallbacks.size(); }

    void LateUpdate() override;

private:
    struct QueuedCallback {
        Callback callback;
        detail::OwnerGuard owner;
    };

    template <typename Wait>
    static engine::Routine AfterWait(Wait wait, Callback callback, detail::OwnerGuard owner) {
        co_await std::move(wait);
        owner.Run(callback);
    }

    std::vector<QueuedCallback> _beforeLateUpdateCallbacks;
};

}  // namespace Quorvin
