/*
 * Turns calls on a weak handle into changes on the tween's node. Live finds the node or gives
 * null, and a call on a dead handle then does nothing. Settings write node fields directly, while
 * control commands pass through Controllable, which refuses nested tweens, and then use the node's
 * own movement methods. Sequence calls pass through Editable and change the timeline with Place,
 * Shift or the duration.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {
EaseFunction CurveEase(const AnimationCurve& curve) {
    if (curve.length() == 0) return nullptr;
    const float span = curve[curve.length() - 1].time;
    return [curve, span](float t) { return curve.Evaluate(span > 0.0f ? t * span : t); };
}
}  // namespace

// Alive also checks the parents, so a nested tween counts as gone once its sequence is killed. The
// lock ends on return: a caller that runs callbacks and still needs the node must hold its own
// reference.
detail::TweenNode* Tween::Live() const {
    auto n = node_.lock();
    return (n && n->Alive()) ? n.get() : nullptr;  // the manager or a sequence keeps it alive
}

detail::TweenNode* Tween::Controllable(const char* what) const {
    detail::TweenNode* n = Live();
    if (n && n->parent) {
        Log::Warningf("Tween.{}: a tween inside a sequence is driven by the sequence", what);
        return nullptr;
    }
    return n;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    const detail::TweenNode* n = Live();
    if (!n || n->complete) return false;
    // A pause anywhere up the chain stops the nested tween too.
    for (const detail::TweenNode* p = n; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

bool Tween::IsComplete() const {
    const detail::TweenNode* n = Live();
    return n && n->complete;
}

bool Tween::IsNested() const {
    const detail::TweenNode* n = Live();
    return n && n->parent;
}

float Tween::Duration(bool includeLoops) const {
    const detail::TweenNode* n = Live();
    if (!n) return 0.0f;
    return static_cast<float>(includeLoops ? n->FullDuration() : n->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    const detail::TweenNode* n = Live();
    if (!n) return 0.0f;
    // A zero duration must leave here, because fmod by 0 gives NaN.
    if (includeLoops || n->duration <= 0.0) return static_cast<float>(n->elapsed);
    // At the end of 3 loops of 1 s, fmod(3, 1) would give 0 and read as the start, so a complete
    // tween reports the full loop length.
    if (n->complete) return static_cast<float>(n->duration);
    return static_cast<float>(std::fmod(n->elapsed, n->duration));
}

int Tween::CompletedLoops() const {
    const detail::TweenNode* n = Live();
    return n ? n->reportedLoops : 0;
}

float Tween::Delay() const {
    const detail::TweenNode* n = Live();
    return n ? static_cast<float>(n->delay) : 0.0f;
}

const void* Tween::Target() const {
    const detail::TweenNode* n = Live();
    return n ? n->target : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    // Place has already added a nested tween's delay to its start in the sequence, so a change
    // here would come too late.
    if (auto* n = Live(); n && !n->parent) n->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* n = Live(); n && !n->started) {
        // Negative counts mean endless and are stored as -1; 0 becomes one loop.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
        if (n->kind == detail::TweenNode::Kind::Sequence && type == LoopType::Incremental)
            n->loopType = LoopType::Restart;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, EaseParams params) {
    if (auto* n = Live()) {
        n->ease = ease == Ease::Unset ? kDefaultEase : ease;
        n->easeParams = params;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (auto* n = Live()) {
        n->ease = Ease::INTERNAL_Custom;
        n->customEase = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, EaseFunction curve) {
    if (ease == Ease::INTERNAL_Custom) {
        if (!curve) Log::Warning("Tween: custom ease without a curve plays linear");
        return SetEase(std::move(curve));
    }
    return SetEase(ease);
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (curve.length() == 0) Log::Warning("Tween: ease curve without keys plays linear");
    return SetEase(CurveEase(curve));
}

Tween& Tween::SetEase(Ease ease, const AnimationCurve& curve) {
    if (ease == Ease::INTERNAL_Custom) return SetEase(curve);
    return SetEase(ease);
}

Tween& Tween::SetUpdate(bool realtime) {
    if (auto* n = Live()) n->realtime = realtime;
    return *this;
}

void Tween::SetTargetKey(const void* key) {
    if (auto* n = Live()) n->target = key;
}

Tween& Tween::SetLink(const Trackable* owner) {
    if (auto* n = Live()) {
        n->linked = owner != nullptr;
        n->link = owner ? owner->Lifetime() : LifeWeak{};
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* n = Live()) n->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* n = Live(); n && !n->started) n->relative = relative;
    return *this;
}

Tween& Tween::OnStart(TweenCallback fn) {
    if (auto* n = Live()) n->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback fn) {
    if (auto* n = Live()) n->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback fn) {
    if (auto* n = Live()) n->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(TweenCallback fn) {
    if (auto* n = Live()) n->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(TweenCallback fn) {
    if (auto* n = Live()) n->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto* n = Controllable("Kill");
    if (!n) return;
    // Callbacks run by CompleteNow may drop other references to the node. If completion already
    // auto-killed it, the Kill below returns at once and OnKill does not run twice.
    auto keep = n->shared_from_this();
    if (complete) n->CompleteNow(true);
    n->Kill(true);
}

void Tween::Complete(bool withCallbacks) {
    if (auto* n = Controllable("Complete")) n->CompleteNow(withCallbacks);
}

void Tween::Goto(float seconds, bool andPlay) {
    auto* n = Controllable("Goto");
    if (!n) return;
    auto keep = n->shared_from_this();
    // Without this the next Advance would still wait for the delay.
    n->delayDone = true;
    if (andPlay) n->paused = false;
    // Moves at once, with callbacks, not at the next update. A position before the end clears the
    // complete flag, so a finished tween that was kept alive can play on from there.
    n->MoveTo(std::max(0.0f, seconds), true);
}

void Tween::Restart(bool includeDelay) {
    if (auto* n = Controllable("Restart")) n->Rewind(includeDelay);
}

void Tween::Pause() {
    if (auto* n = Controllable("Pause")) n->paused = true;
}

void Tween::Play() {
    if (auto* n = Controllable("Play")) n->paused = false;
}

void Tween::TogglePause() {
    if (auto* n = Controllable("TogglePause")) n->paused = !n->paused;
}

// ---- sequences -------------------------------------------------------------------------------

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

// The kind is checked before the downcast. Whether the sequence is still open to changes is left
// to Locked, which Place and the callers test.
detail::SequenceNode* Sequence::Editable() const {
    auto* n = Live();
    if (!n || n->kind != detail::TweenNode::Kind::Sequence) return nullptr;
    return static_cast<detail::SequenceNode*>(n);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Editable()) s->Place(tween.Node(), s->duration);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto* s = Editable();
    auto child = tween.Node();
    // These tests come before Shift, because Shift moves the entries already placed and a refusal
    // by Place would not move them back.
    if (!s || !child || s->Locked() || child->parent || child->started) {
        if (s) s->Place(child, 0.0);  // logs why it is refused
        return *this;
    }
    // Makes room for the delay as well: a 1 s tween with a 0.5 s delay pushes the rest back by 1.5
    // s, then plays from 0.5 to 1.5.
    s->Shift(child->delay + child->FullDuration());
    s->Place(child, 0.0);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // lastInsert includes the delay of the entry placed last: after appending at 2 s a tween with
    // a 0.5 s delay, a joined tween starts at 2.5 s.
    if (auto* s = Editable()) s->Place(tween.Node(), s->lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = Editable()) s->Place(tween.Node(), std::max(0.0f, atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is not an entry, just extra duration: the next Append starts later, while Join
    // still refers to the entry before the gap.
    if (auto* s = Editable(); s && !s->Locked()) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Editable(); s && !s->Locked()) s->Shift(std::max(0.0f, seconds));
    return *this;
}

void Sequence::PlaceCallback(double at, TweenCallback fn) {
    auto* s = Editable();
    if (!s) return;
    // The node is not given to the manager; the sequence owns it once placed. The function is
    // stored as onComplete, so it runs when forward playback reaches its time, and silent moves
    // skip it.
    auto node = std::make_shared<detail::CallbackNode>();
    node->onComplete = std::move(fn);
    // A callback is not an entry that Join attaches to.
    const double lastInsert = s->lastInsert;
    if (s->Place(node, at)) s->lastInsert = lastInsert;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (auto* s = Editable()) PlaceCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback fn) {
    // Nothing is shifted: the callback goes to time 0 beside whatever already starts there.
    PlaceCallback(0.0, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
    PlaceCallback(std::max(0.0f, atSeconds), std::move(fn));
    return *this;
}

}  // namespace engine
