#pragma once
// Handles to running tweens and sequences. A handle is weak: once its tween has been killed
// (or has completed and was auto-killed) every query answers "inactive" and every command does
// nothing, so holding a handle past the tween's end is always safe.
//
// Tweens start at the next tween update after they are made (once per frame, in the animation
// step before the late update) and are auto-killed when complete unless SetAutoKill(false).
// Settings apply before the tween starts; a tween placed in a sequence is driven by it and
// cannot be controlled on its own.
#include <memory>
#include <type_traits>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenNode.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    // Not killed (a completed tween kept by SetAutoKill(false) stays active).
    bool IsActive() const;
    // Active, not paused and not complete (also while waiting for its delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Placed inside a sequence.
    bool IsNested() const;
    // Seconds of one loop, or of all loops (infinity when endless). The delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended: within the current loop, or over all loops.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    const void* Target() const;

    // --- settings (chainable) ---
    Tween& SetDelay(float seconds);
    // loops -1 = forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease, EaseParams params = {});
    // A custom curve: normalised time in, progress out (ease 37).
    Tween& SetEase(EaseFunction curve);
    // Ease as stored in settings: the curve is used when `ease` is INTERNAL_Custom.
    Tween& SetEase(Ease ease, EaseFunction curve);
    // A designer curve as the ease: normalised time is stretched over the curve's last key
    // time, and its value is the progress (so a curve that returns to 0 ends at the start).
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(Ease ease, const AnimationCurve& curve);
    // Real time (not scaled, runs on at time scale 0) when set.
    Tween& SetUpdate(bool realtime);
    // The target Kill/Complete by target find. A target that is a Trackable (any engine
    // Object) also ends the tween silently when it is destroyed.
    template <typename T>
    Tween& SetTarget(T* target) {
        SetTargetKey(Key(target));
        if constexpr (std::is_base_of_v<Trackable, T>) SetLink(target);
        return *this;
    }
    // Ends the tween silently (no callbacks) when `owner` dies, without making it a target.
    Tween& SetLink(const Trackable* owner);
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value (a rotation applied to it for quaternions).
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(TweenCallback fn);
    Tween& OnUpdate(TweenCallback fn);
    Tween& OnStepComplete(TweenCallback fn);
    Tween& OnComplete(TweenCallback fn);
    Tween& OnKill(TweenCallback fn);

    // --- control (ignored for nested tweens) ---
    // Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop when endless); OnComplete runs when asked.
    void Complete(bool withCallbacks = true);
    // Moves to `seconds` (over all loops, delay skipped); reaching the end completes.
    void Goto(float seconds, bool andPlay = false);
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();
    void TogglePause();

    // Stable address of an object for target keys (most-derived for polymorphic types).
    template <typename T>
    static const void* Key(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return p ? dynamic_cast<const void*>(p) : nullptr;
        else
            return static_cast<const void*>(p);
    }

    std::shared_ptr<detail::TweenNode> Node() const { return node_.lock(); }
    bool operator==(const Tween& o) const { return Node() == o.Node(); }

protected:
    // The node when it is alive and may be configured / controlled.
    detail::TweenNode* Live() const;
    detail::TweenNode* Controllable(const char* what) const;
    void SetTargetKey(const void* key);

    std::weak_ptr<detail::TweenNode> node_;
};

// A timeline of tweens, intervals and callbacks, played as one tween. Its children are placed
// before it starts:
//   Append    after everything placed so far;      Prepend  before everything;
//   Join      together with the entry placed last; Insert   at a given time.
// A child's own delay is added to its place. The sequence runs in real time when it or any tween
// inside it asks for real time.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

    Sequence& Append(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& PrependCallback(TweenCallback fn);
    Sequence& InsertCallback(float atSeconds, TweenCallback fn);

    // Chainable settings, typed for sequences. Sequences ignore eases (their timeline is linear)
    // and incremental loops (played as restart).
    Sequence& SetDelay(float s) { return Self(Tween::SetDelay(s)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetUpdate(bool realtime) { return Self(Tween::SetUpdate(realtime)); }
    template <typename T>
    Sequence& SetTarget(T* target) {
        return Self(Tween::SetTarget(target));
    }
    Sequence& SetLink(const Trackable* owner) { return Self(Tween::SetLink(owner)); }
    Sequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    Sequence& OnStart(TweenCallback fn) { return Self(Tween::OnStart(std::move(fn))); }
    Sequence& OnUpdate(TweenCallback fn) { return Self(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnStepComplete(TweenCallback fn) { return Self(Tween::OnStepComplete(std::move(fn))); }
    Sequence& OnComplete(TweenCallback fn) { return Self(Tween::OnComplete(std::move(fn))); }
    Sequence& OnKill(TweenCallback fn) { return Self(Tween::OnKill(std::move(fn))); }

private:
    Sequence& Self(Tween&) { return *this; }
    detail::SequenceNode* Editable() const;
    void PlaceCallback(double at, TweenCallback fn);
};

}  // namespace engine
