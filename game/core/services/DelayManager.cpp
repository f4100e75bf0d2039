/*
 * Turns each kind of delay into a coroutine that waits and then runs the callback through an
 * OwnerGuard. The time, next-frame and end-of-frame methods only pick an engine wait for the
 * ExecuteRoutine template, while frame counts, custom waits and groups of handles have their own
 * coroutines. The guard is built during the call, so the owner must still be alive then. Late-pass
 * callbacks use no coroutine: they sit in a queue that LateUpdate empties.
 */
#include "game/core/services/DelayManager.h"

namespace Quorvin {
namespace {
// Parameters are taken by value because the body resumes after the caller has returned, when
// references could dangle.
engine::Routine AfterFrames(int frameCount, DelayManager::Callback callback, detail::OwnerGuard owner) {
    for (int i = 0; i < frameCount; ++i)
        co_await engine::NextFrame{};
    owner.Run(callback);
}

engine::Routine AfterCustomWait(std::shared_ptr<CustomYieldInstruction> wait, DelayManager::Callback callback,
                                detail::OwnerGuard owner) {
    // A null wait counts as already over. The lambda shares ownership, so the wait object lives as
    // long as it is polled.
    if (wait) {
        // A named awaiter: GCC 12 destroys a temporary operand of co_await twice.
        engine::WaitWhile keepWaiting{[wait] { return wait->KeepWaiting(); }};
        co_await keepWaiting;
    }
    owner.Run(callback);
}

engine::Routine AfterAll(std::vector<DelayManager::Handle> handles, DelayManager::Callback callback,
                         detail::OwnerGuard owner) {
    // The routines progress independently, so delays of 1, 3 and 2 seconds started together end
    // this loop after about 3, not 6.
    for (const auto& handle : handles)
        co_await handle;
    owner.Run(callback);
}
}  // namespace

DelayManager::Handle DelayManager::ExecuteInTime(float seconds, Callback callback,
                                                 const engine::Trackable* owner) {
    return ExecuteRoutine(engine::WaitForSeconds{seconds}, std::move(callback), owner);
}

DelayManager::Handle DelayManager::ExecuteInTimeUnscaled(float seconds, Callback callback,
                                                         const engine::Trackable* owner) {
    return ExecuteRoutine(engine::WaitForSecondsRealtime{seconds}, std::move(callback), owner);
}

DelayManager::Handle DelayManager::ExecuteInOneFrame(Callback callback, const engine::Trackable* owner) {
    return ExecuteRoutine(engine::NextFrame{}, std::move(callback), owner);
}

DelayManager::Handle DelayManager::ExecuteInNFrames(int frameCount, Callback callback,
                                                    const engine::Trackable* owner) {
    // The callback may run before the caller gets its handle, so any state it reads must be ready
    // beforehand.
    if (frameCount <= 0) {
        detail::OwnerGuard(owner).Run(callback);
        return {};
    }
    return StartCoroutine(AfterFrames(frameCount, std::move(callback), detail::OwnerGuard(owner)));
}

DelayManager::Handle DelayManager::ExecuteInEndOnFrame(Callback callback, const engine::Trackable* owner) {
    return ExecuteRoutine(engine::WaitForEndOfFrame{}, std::move(callback), owner);
}

DelayManager::Handle DelayManager::ExecuteRoutine(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

DelayManager::Handle DelayManager::ExecuteCustomRoutine(std::shared_ptr<CustomYieldInstruction> wait,
                                                        Callback callback, const engine::Trackable* owner) {
    return StartCoroutine(AfterCustomWait(std::move(wait), std::move(callback), detail::OwnerGuard(owner)));
}

// No handle is returned, so StopExecuter cannot cancel the group's callback.
void DelayManager::WaitAll(std::vector<Handle> handles, Callback callback, const engine::Trackable* owner) {
    StartCoroutine(AfterAll(std::move(handles), std::move(callback), detail::OwnerGuard(owner)));
}

void DelayManager::StopExecuter(Handle handle) {
    if (handle.IsValid()) StopCoroutine(handle);
}

void DelayManager::ExecuteBeforeLateUpdate(Callback callback, const engine::Trackable* owner) {
    _beforeLateUpdateCallbacks.push_back({std::move(callback), detail::OwnerGuard(owner)});
}

void DelayManager::LateUpdate() {
    if (_beforeLateUpdateCallbacks.empty()) return;
    // Only the callbacks queued before the pass run now; those queued by them wait a frame.
    const std::size_t count = _beforeLateUpdateCallbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out because a callback may queue another, and the growing vector could move its
        // elements.
        QueuedCallback entry = _beforeLateUpdateCallbacks[i];
        entry.owner.Run(entry.callback);
    }
    // If three were queued and one of them added a fourth, only the first three are erased.
    _beforeLateUpdateCallbacks.erase(_beforeLateUpdateCallbacks.begin(),
                                     _beforeLateUpdateCallbacks.begin() + static_cast<long>(count));
}

}  // namespace Quorvin
