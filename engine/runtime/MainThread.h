#pragma once
// A queue of work for the main thread, drained once per frame with the task continuations
// (frame step 4). Post is safe from any thread.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> fn);
    // Runs what was queued before the call; work posted meanwhile waits for the next drain.
    static void Drain();
    static void Clear();
    static bool IsMainThread();
    static void MarkMainThread();
};

}  // namespace engine
