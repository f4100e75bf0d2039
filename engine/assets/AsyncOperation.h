#pragma once
// A load that finishes on a later frame (resource loads, scene loads and unloads). It runs on the
// main thread, in the frame loop's continuation step; progress goes from 0 to 1. Wait for it with
// a callback (OnCompleted) or co_await it from a task or routine.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/object/Object.h"
#include "engine/runtime/Task.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

    // Scene loads stop at progress 0.9 while this is false, and activate once it is set.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Runs `fn` when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);
    // A task that completes with the operation.
    Task<> AsTask() const { return done_task_.GetTask(); }
    Task<>::Awaiter operator co_await() const { return AsTask().operator co_await(); }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    void Finish();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
    TaskCompletionSource<> done_task_;
};

// A resource load: the asset (nullptr when there was none) once done.
class ResourceRequest : public AsyncOperation {
public:
    Object* Asset() const { return asset_.Get(); }
    template <typename T>
    T* AssetAs() const {
        return dynamic_cast<T*>(asset_.Get());
    }

private:
    friend class Resources;
    void Complete(Object* asset) {
        asset_ = asset;
        SetProgress(1.0f);
        Finish();
    }
    Ref<Object> asset_;
};

namespace detail {
// Calls `tick` once per frame, from the next frame on, in the continuation step (frame step 4),
// until it returns true. Without an Application it runs `tick` at once until it is done.
void TickEachFrame(std::function<bool()> tick);
}  // namespace detail

}  // namespace engine
