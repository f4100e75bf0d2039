/*
 * Keeps top-level tweens alive and steps them each frame. Tweens added during an update wait in
 * added_, and ended or nested ones stay in nodes_ until Compact runs after the loop, so callbacks
 * can create and kill tweens while the list is being walked. Lookups by target search both lists.
 */
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>

namespace engine::detail {

TweenManager::~TweenManager() {
    Clear();
}

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    node->manager = this;
    // Growing nodes_ here could move its storage under the running loop.
    if (updating_)
        added_.push_back(std::move(node));
    else
        nodes_.push_back(std::move(node));
}

void TweenManager::Update(double scaledDt, double unscaledDt) {
    updating_ = true;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* n = nodes_[i].get();
        if (!n->active || n->parent || n->paused) continue;
        // Tested before Advance, so the setter does not run for an owner that is gone; the tween
        // ends without OnKill.
        if (n->Dead()) {
            n->Kill(false);
            continue;
        }
        n->Advance(n->WantsRealtime() ? unscaledDt : scaledDt);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    auto gone = [](const std::shared_ptr<TweenNode>& n) {
        if (n->parent) return true;  // owned by its sequence now
        if (n->active) return false;
        // Clears the callbacks, so nothing they captured can keep the node in memory.
        n->Release();
        return true;
    };
    nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(), gone), nodes_.end());
    // Entries that were killed or nested in the meantime move over too; Update skips them and the
    // next Compact drops them.
    for (auto& n : added_)
        nodes_.push_back(std::move(n));
    added_.clear();
}

template <typename Fn>
int TweenManager::ForTarget(const void* target, Fn fn) {
    // Snapshot: callbacks may add or end tweens.
    std::vector<std::shared_ptr<TweenNode>> matches;
    // A null target matches every active top-level tween. KillAll relies on this, while Kill and
    // Complete return early on null.
    for (auto* list : {&nodes_, &added_})
        for (auto& n : *list)
            if (n->active && !n->parent && (target == nullptr || n->target == target)) matches.push_back(n);
    int done = 0;
    for (auto& n : matches) {
        // A callback of an earlier match may have ended this one, which is then not counted.
        if (!n->active) continue;
        fn(*n);
        ++done;
    }
    // Ended nodes are dropped at the next Update, never here: a caller may be running inside one
    // of their callbacks.
    return done;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForTarget(target, [complete](TweenNode& n) {
        // Completion may already have auto-killed the node, in which case Kill does nothing.
        if (complete) n.CompleteNow(true);
        n.Kill(true);
    });
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
    if (!target) return 0;
    return ForTarget(target, [withCallbacks](TweenNode& n) { n.CompleteNow(withCallbacks); });
}

int TweenManager::KillAll(bool complete) {
    return ForTarget(nullptr, [complete](TweenNode& n) {
        if (complete) n.CompleteNow(true);
        n.Kill(true);
    });
}

bool TweenManager::IsTweening(const void* target) const {
    // A tween still waiting for its delay counts; a paused one does not.
    for (auto* list : {&nodes_, &added_})
        for (auto& n : *list)
            if (n->active && !n->parent && n->target == target && !n->paused && !n->complete) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int c = 0;
    for (auto* list : {&nodes_, &added_})
        for (auto& n : *list)
            if (n->active && !n->parent) ++c;
    return c;
}

void TweenManager::Clear() {
    for (auto* list : {&nodes_, &added_})
        for (auto& n : *list)
            n->Release();
    nodes_.clear();
    added_.clear();
}

}  // namespace engine::detail
