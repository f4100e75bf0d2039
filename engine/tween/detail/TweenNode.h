#pragma once
// The timeline of one tween, sequence or sequence callback. Handles (engine::Tween) point here
// weakly; the manager owns top-level nodes and a sequence owns its children.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop runs start -> end
    Yoyo,         // odd loops run back end -> start
    Incremental,  // every loop continues from where the last ended (value tweens only)
};

using TweenCallback = std::function<void()>;

namespace detail {

class TweenManager;

class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    enum class Kind { Tweener, Sequence, Callback };

    explicit TweenNode(Kind k) : kind(k) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    const Kind kind;

    // Settings.
    double duration = 0.0;  // one loop, seconds
    double delay = 0.0;     // seconds before the first start
    int loops = 1;          // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseParams easeParams;
    EaseFunction customEase;
    bool realtime = false;
    bool autoKill = true;
    bool relative = false;
    const void* target = nullptr;
    LifeWeak link;
    bool linked = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    TweenManager* manager = nullptr;
    TweenNode* parent = nullptr;
    bool active = true;  // false once killed
    bool paused = false;
    bool started = false;  // start values captured, OnStart raised
    bool delayDone = false;
    bool complete = false;
    bool completing = false;  // inside CompleteNow (callbacks asking again are ignored)
    double delayElapsed = 0.0;
    double elapsed = 0.0;   // after the delay, over all loops
    int reportedLoops = 0;  // loops already announced through onStepComplete
    double seqStart = 0.0;  // start inside the parent sequence
    unsigned moves = 0;     // bumped by every move, so a move can tell a callback moved it again

    bool IsInfinite() const { return loops < 0 && duration > 0.0; }
    // One loop times the loop count; infinity for endless loops.
    double FullDuration() const;
    // The linked object (target or link) died.
    bool Dead() const { return linked && link.expired(); }
    // Active itself and inside active sequences.
    bool Alive() const;
    virtual bool WantsRealtime() const { return realtime; }

    // One frame of a top-level node.
    void Advance(double dt);
    // Moves to `position` (seconds after the delay, clamped to the full duration); callbacks run
    // only when `fire`.
    void MoveTo(double position, bool fire);
    // Jumps to the end (of the current loop when endless).
    void CompleteNow(bool fire);
    // Ends the node; OnKill runs when `fire` and the link is alive.
    void Kill(bool fire);
    // Back to the start value, playing.
    void Rewind(bool includeDelay);
    // Marks this node and its children dead without callbacks and drops the callbacks.
    virtual void Release();

protected:
    virtual void Startup() {}
    // Applies the state at `loopPos` seconds into loop `loopIndex`.
    virtual void ApplyAt(double loopPos, int loopIndex, bool fire) = 0;
    // Eased progress 0..1 at that point (yoyo loops run backwards).
    float Progress(double loopPos, int loopIndex) const;

private:
    void Finish(bool fire);
    void CompleteLoop(bool fire);
};

// A callback placed in a sequence: zero long, runs when the sequence passes its place.
class CallbackNode final : public TweenNode {
public:
    CallbackNode() : TweenNode(Kind::Callback) {}

protected:
    void ApplyAt(double, int, bool) override {}
};

class SequenceNode final : public TweenNode {
public:
    SequenceNode() : TweenNode(Kind::Sequence) {}

    std::vector<std::shared_ptr<TweenNode>> children;
    double lastInsert = 0.0;  // where Join places the next child

    bool WantsRealtime() const override;
    void Release() override;
    // Places `child` at `at` (its own delay is added); refused for started or nested nodes.
    bool Place(const std::shared_ptr<TweenNode>& child, double at);
    // Moves every child later by `seconds`.
    void Shift(double seconds);
    bool Locked() const { return started || parent != nullptr; }

protected:
    void ApplyAt(double loopPos, int loopIndex, bool fire) override;

private:
    void Sweep(double from, double to, bool fire);
    // Starts and ends of the entries (nested ones too) in [from, to), timeline placed at `offset`.
    void CollectTimes(double offset, double from, double to, std::vector<double>& out) const;
    void ResetChildren();
    double LoopEnd(int loopIndex) const;

    bool applied_ = false;
    int curLoop_ = 0;
    double curPos_ = 0.0;  // timeline position last applied in curLoop_
};

}  // namespace detail
}  // namespace engine
