/*
 * Completes operations and drives unfinished work by a posted function that posts itself again
 * until its tick returns true.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (done_)
        fn(*this);
    else
        callbacks_.push_back(std::move(fn));
}

void AsyncOperation::Finish() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // Taken out before the calls: done_ is already set, so a callback that calls OnCompleted runs
    // its function at once and cannot change the list being walked.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& fn : callbacks)
        fn(*this);
    done_task_.TrySetResult();
}

namespace detail {

namespace {
struct Ticker {
    std::function<bool()> tick;
    std::int64_t lastFrame;
};

void Post(std::shared_ptr<Ticker> t) {
    MainThread::Post([t] {
        if (!Application::Current()) return;  // the Application went away: the work goes with it
        const std::int64_t frame = Application::Current()->GetTime().frameCount;
        // lastFrame starts as the current frame, so a post that runs again within it only reposts,
        // without a tick.
        if (frame != t->lastFrame) {
            t->lastFrame = frame;
            if (t->tick()) return;
        }
        Post(t);
    });
}
}  // namespace

void TickEachFrame(std::function<bool()> tick) {
    Application* app = Application::Current();
    if (!app) {
        while (!tick()) {
        }
        return;
    }
    Post(std::make_shared<Ticker>(Ticker{std::move(tick), app->GetTime().frameCount}));
}

}  // namespace detail
}  // namespace engine
