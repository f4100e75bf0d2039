#pragma once
// Notifications a stand-in has decided to raise, held until its next tick.
#include <functional>
#include <vector>

namespace engine::detail {

class NotificationQueue {
public:
    void Post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
    // Raises what was queued before the call; what handlers queue meanwhile waits for the next.
    void Deliver() {
        std::vector<std::function<void()>> batch;
        batch.swap(pending_);
        for (auto& fn : batch)
            fn();
    }
    bool Empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine::detail
