#pragma once
// Owns the top-level tweens of one application and steps them once per frame.
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenNode.h"

namespace engine::detail {

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new node; it first moves at the next Update.
    void Add(std::shared_ptr<TweenNode> node);
    // Scaled tweens move by `scaledDt`, real-time ones by `unscaledDt`.
    void Update(double scaledDt, double unscaledDt);

    int Kill(const void* target, bool complete);
    int Complete(const void* target, bool withCallbacks);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    int ActiveCount() const;
    // Ends everything without callbacks (the application is going away).
    void Clear();

private:
    template <typename Fn>
    int ForTarget(const void* target, Fn fn);
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> nodes_;
    std::vector<std::shared_ptr<TweenNode>> added_;
    bool updating_ = false;
};

}  // namespace engine::detail
