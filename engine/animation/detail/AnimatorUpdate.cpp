// Animator: the per-frame update of the state machines (states, transitions, clip events).
#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
// States of a clip shorter than this still take a little time, so normalised time stays finite.
constexpr double kMinStateLength = 1e-4;
// Clip events fired per update for looping clips that wrap many times in one step.
constexpr int kMaxEventLoops = 4;
}  // namespace

// ---- update ------------------------------------------------------------------------------------

void Animator::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    if (!IsActiveAndEnabled()) return;
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
}

// Unlike Tick, this steps an inactive or disabled animator too, and a negative delta counts as
// zero.
void Animator::Evaluate(float deltaTime) {
    Step(std::max(0.0f, deltaTime));
}

// Advances every layer before sampling any, so the pose written is that of the new time. Callbacks
// and clip events run inside StepLayer, ahead of the sampling.
void Animator::Step(float dt) {
    if (!controller_) return;
    if (!built_) Build();
    if (!Data() || layers_.empty()) return;
    evaluating_ = true;
    if (controller_->Version() != controllerVersion_) {
        // Override slots changed: playing states pick up their new clips, keeping their time.
        controllerVersion_ = controller_->Version();
        for (std::size_t li = 0; li < layers_.size(); ++li) {
            // Time is kept in seconds, so a clip of another length shifts the normalised position:
            // 1 second is 0.5 of a 2 second clip but 0.25 of a 4 second one. The play in `left`
            // needs no refresh, as StepLayer clears it.
            for (StatePlay* p : {&layers_[li].current, &layers_[li].next})
                if (p->state >= 0)
                    p->clip = controller_->Resolve(StateData(static_cast<int>(li), p->state).motion);
        }
    }
    // A negative speed runs the states backwards.
    const double scaled = static_cast<double>(dt) * speed;
    for (std::size_t li = 0; li < layers_.size(); ++li)
        StepLayer(static_cast<int>(li), scaled);
    Sample();
    evaluating_ = false;
    // A waiting controller takes over only after sampling, so the loops above finish on the
    // controller they began with. Both flags are cleared before the work they ask for, so a
    // request made during Build is not wiped out.
    if (hasPendingController_) {
        hasPendingController_ = false;
        controller_ = std::move(pendingController_);
        rebindAfterEvaluation_ = true;
    }
    if (rebindAfterEvaluation_) {
        rebindAfterEvaluation_ = false;
        Build();
    }
}

void Animator::StepLayer(int li, double dt) {
    const AnimatorControllerLayer& layer = Data()->layers[static_cast<std::size_t>(li)];
    if (layer.states.empty()) return;
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    // The left state lives for one step: EndTransition stores it, Sample reads it, and the next
    // step drops it here.
    L.hasLeft = false;
    L.left = StatePlay{};
    if (!L.started) {
        L.started = true;
        int d = layer.defaultState.empty() ? 0 : layer.FindStateIndex(layer.defaultState);
        if (d < 0) {
            Log::Warningf("Animator on '{}': default state '{}' does not exist; using '{}'",
                          GetGameObject()->Name(), layer.defaultState, layer.states.front().name);
            d = 0;
        }
        Enter(li, L.current, d, 0.0);
    }
    if (L.pendingPlay >= 0) {
        const int target = L.pendingPlay;
        // A negative time means no particular start. A plain play of the state already running
        // outside a transition is then ignored; in the other cases the target starts at 0.
        const float at = L.pendingTime;
        // Cleared before any callback runs, so a request made from OnStateExit or OnStateEnter is
        // kept for the next step.
        L.pendingPlay = -1;
        if (L.pendingFade) {
            AnimatorStateTransition fade;
            fade.duration = L.pendingFadeDuration;
            fade.offset = std::max(0.0f, at);
            // A running transition is completed first, so the fade starts from its destination and
            // there are never more than two plays to blend.
            if (L.inTransition) EndTransition(li);
            BeginTransition(li, fade, target, fade.duration);
        } else if (!(at < 0.0f && target == L.current.state && !L.inTransition)) {
            // A hard switch drops both sides, so the half-entered state gets its exit callback as
            // well.
            if (L.inTransition) {
                Exit(li, L.next);
                L.inTransition = false;
            }
            Exit(li, L.current);
            Enter(li, L.current, target, std::max(0.0f, at));
        }
    }
    // Time moves first, then events fire, then transitions are tested. Events passed in this step
    // are therefore delivered before the state can be left, and exit times are compared with the
    // new time.
    Advance(li, L.current, dt);
    if (L.inTransition) Advance(li, L.next, dt);
    FireEvents(li, L.current);
    if (L.inTransition) FireEvents(li, L.next);
    if (!L.inTransition) {
        CheckTransitions(li);
    } else {
        // The absolute value lets a transition finish during backward play as well; at speed 0 it
        // stands still.
        L.transitionElapsed += std::abs(dt);
        if (L.transitionElapsed >= L.transitionDuration) EndTransition(li);
    }
    // Runs after the transition work, so a state entered in this step also gets its first
    // OnStateUpdate now.
    auto update = [&](StatePlay& play) {
        const AnimatorStateInfo info = Info(li, play);
        for (auto& b : behaviours_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)])
            b->OnStateUpdate(*this, info, li);
    };
    update(L.current);
    if (L.inTransition) update(L.next);
}

// A state without a clip counts as one second long, so its time and normalised time are equal.
double Animator::StateLength(const StatePlay& play) const {
    if (!play.clip) return 1.0;
    return std::max<double>(play.clip->Length(), kMinStateLength);
}

double Animator::StateSpeed(int li, int state) const {
    const AnimatorState& s = StateData(li, state);
    double v = s.speed;
    // The parameter scales the state's speed instead of replacing it: 2 with a parameter of 0.5
    // gives 1. A missing parameter, or one that is not a float, changes nothing.
    if (!s.speedParameter.empty()) {
        const Param* p = FindParam(StringToHash(s.speedParameter));
        if (p && p->type == AnimatorControllerParameterType::Float) v *= p->f;
    }
    return v;
}

AnimatorStateInfo Animator::Info(int li, const StatePlay& play) const {
    AnimatorStateInfo info;
    if (play.state < 0) return info;
    const AnimatorState& s = StateData(li, play.state);
    info.shortNameHash = stateHashes_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)];
    info.fullPathHash = stateFullHashes_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)];
    info.tagHash = s.tag.empty() ? 0 : StringToHash(s.tag);
    const double length = StateLength(play);
    info.normalizedTime = static_cast<float>(play.time / length);
    // This is the clip's own length, while normalizedTime above divides by the length with the
    // minimum applied.
    info.length = play.clip ? play.clip->Length() : 1.0f;
    info.speed = static_cast<float>(StateSpeed(li, play.state));
    info.loop = play.clip && play.clip->loop;
    return info;
}

// Starts a state at a normalised position: 0.25 in a 2 second clip sets the time to 0.5. All
// fields are set before the callbacks, so these see the new state. prevNormalized equals the
// start, so no exit point counts as already passed.
void Animator::Enter(int li, StatePlay& play, int state, double normalizedTime) {
    play.state = state;
    play.clip = controller_->Resolve(StateData(li, state).motion);
    const double length = StateLength(play);
    play.time = normalizedTime * length;
    play.prevNormalized = normalizedTime;
    play.eventCursor = play.time - 1e-6;  // an event on the first frame fires
    const AnimatorStateInfo info = Info(li, play);
    for (auto& b : behaviours_[static_cast<std::size_t>(li)][static_cast<std::size_t>(state)])
        b->OnStateEnter(*this, info, li);
}

// Only notifies the behaviours; the play keeps its data, which EndTransition copies afterwards.
void Animator::Exit(int li, StatePlay& play) {
    if (play.state < 0) return;
    const AnimatorStateInfo info = Info(li, play);
    for (auto& b : behaviours_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)])
        b->OnStateExit(*this, info, li);
}

void Animator::Advance(int li, StatePlay& play, double dt) {
    // Must be taken before the time moves; Holds looks for an exit point between this value and
    // the new one.
    play.prevNormalized = play.time / StateLength(play);
    play.time += dt * StateSpeed(li, play.state);
}

void Animator::FireEvents(int li, StatePlay& play) {
    // Events fire in the window after `from` up to and including `to`. The cursor moves before any
    // handler runs, so neighbouring windows meet without firing an event twice. It also follows
    // backward play, and events passed that way fire again when the time next runs over them.
    const double from = play.eventCursor;
    const double to = play.time;
    play.eventCursor = to;
    const AnimationClip* clip = play.clip.get();
    if (!clip || clip->events.empty() || to <= from) return;  // events fire playing forwards only
    const AnimatorStateInfo info = Info(li, play);
    auto fire = [&](const AnimationEvent& e) {
        AnimationEvent copy = e;
        copy.clip = clip;
        // Points at a local, so the event's stateInfo is valid only while Deliver runs.
        copy.stateInfo = &info;
        Deliver(copy);
    };
    // Keep the clip alive: a handler may swap the override that owns it.
    auto keep = play.clip;
    const double length = clip->Length();
    if (!clip->loop || length <= 0.0) {
        for (const auto& e : clip->events)
            if (e.time > from && e.time <= to) fire(e);
        return;
    }
    long k1 = static_cast<long>(std::floor(to / length));
    // With length 1, moving from 0.9 to 1.2 visits loops 0 and 1, and an event at 0.1 fires as
    // 1.1. A jump from 0 to 10.5 gives k1 = 10 and k0 = 6, so events of the loops before 6 are
    // skipped.
    long k0 = std::max(static_cast<long>(std::floor(from / length)), k1 - kMaxEventLoops);
    for (long k = k0; k <= k1; ++k) {
        const double base = static_cast<double>(k) * length;
        for (const auto& e : clip->events) {
            const double at = base + e.time;
            if (at > from && at <= to) fire(e);
        }
    }
}

// ---- transitions -------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorStateTransition& t, const StatePlay& play, double length) const {
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
    if (t.hasExitTime) {
        const double n = play.time / length;
        const double e = t.exitTime;
        // From 1 up, the exit time counts from entry and stays satisfied once passed. Below 1 it
        // must be crossed in this very step: for 0.75, going from 1.7 to 1.8 takes the floor from
        // 0 to 1 and passes, while 1.8 to 1.9 stays at 1 and does not.
        if (e >= 1.0) {
            if (n < e) return false;
        } else if (!(std::floor(play.prevNormalized - e) < std::floor(n - e))) {
            return false;  // below 1 the exit point comes round once per loop
        }
    }
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(StringToHash(c.parameter));
        // All conditions must hold, and one that names an unknown parameter blocks the transition.
        if (!p) return false;
        // Every type is compared as a number; bools and triggers become 1 or 0, so If and IfNot
        // also work on ints and floats.
        const double v = p->type == AnimatorControllerParameterType::Float ? p->f
                         : p->type == AnimatorControllerParameterType::Int ? p->i
                                                                           : (p->b ? 1.0 : 0.0);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0.0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0.0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Both sides are rounded, so a float parameter of 2.4 equals a threshold of 2.
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::CheckTransitions(int li) {
    const AnimatorControllerLayer& layer = Data()->layers[static_cast<std::size_t>(li)];
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    const double length = StateLength(L.current);
    auto tryTake = [&](const AnimatorStateTransition& t, bool anyState) {
        const int dest = layer.FindStateIndex(t.destinationState);
        if (dest < 0) return false;
        if (anyState && dest == L.current.state && !t.canTransitionToSelf) return false;
        if (!Holds(t, L.current, length)) return false;
        // A relative duration is a share of the current state's length: 0.25 of a 2 second state
        // is 0.5 seconds.
        const double duration = t.hasFixedDuration ? t.duration : t.duration * length;
        BeginTransition(li, t, dest, duration);
        return true;
    };
    // List order is priority: the first transition that holds is taken, and the any-state list
    // goes before the state's own.
    for (const auto& t : layer.anyStateTransitions)
        if (tryTake(t, true)) return true;
    for (const auto& t : StateData(li, L.current.state).transitions)
        if (tryTake(t, false)) return true;
    return false;
}

void Animator::BeginTransition(int li, const AnimatorStateTransition& t, int destination, double duration) {
    // Triggers are used up only by a transition that really starts, so one whose other conditions
    // fail leaves them set. They are off before OnStateEnter runs.
    for (const AnimatorCondition& c : t.conditions) {
        auto it = paramIndex_.find(StringToHash(c.parameter));
        if (it == paramIndex_.end()) continue;
        Param& p = params_[static_cast<std::size_t>(it->second)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    L.inTransition = true;
    L.transitionElapsed = 0.0;
    L.transitionDuration = std::max(0.0, duration);
    Enter(li, L.next, destination, t.offset);
    // A transition without duration completes at once, so the new state is already current when
    // this step samples.
    if (L.inTransition && L.transitionDuration <= 0.0) EndTransition(li);
}

void Animator::EndTransition(int li) {
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    if (!L.inTransition) return;
    // Exit runs before the copies, while `current` still describes the state being left.
    Exit(li, L.current);
    L.left = L.current;
    L.hasLeft = true;
    L.current = L.next;
    L.next = StatePlay{};
    L.inTransition = false;
}

}  // namespace engine
