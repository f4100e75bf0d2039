#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
// States of a clip shorter than this still take a little time, so normalised time stays finite.
constexpr double kMinStateLength = 1e-4;
// Clip events fired per update for looping clips that wrap many times in one step.
constexpr int kMaxEventLoops = 4;

const char* TypeText(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = StringToHash(name);
    return valid() && (h == shortNameHash || h == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return valid() && StringToHash(tag) == tagHash;
}

Animator::Animator() = default;

Animator::~Animator() = default;

// ---- controller --------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    if (evaluating_) {
        // Swapped from inside one of its own callbacks: take effect when this update is over.
        pendingController_ = std::move(controller);
        hasPendingController_ = true;
        return;
    }
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    if (evaluating_) {
        rebindAfterEvaluation_ = true;
        return;
    }
    Build();
}

void Animator::ClearRuntime() {
    params_.clear();
    paramIndex_.clear();
    layers_.clear();
    behaviours_.clear();
    stateHashes_.clear();
    stateFullHashes_.clear();
    bindings_.Reset(GetTransform());
    built_ = false;
}

void Animator::Build() {
    ClearRuntime();
    built_ = true;
    const AnimatorController* c = Data();
    if (!c) return;
    controllerVersion_ = controller_->Version();
    for (const auto& p : c->parameters) {
        const int h = p.nameHash();
        if (paramIndex_.count(h)) {
            Log::Warningf("Animator controller '{}': parameter '{}' is listed twice", c->name, p.name);
            continue;
        }
        Param v{p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        paramIndex_[h] = static_cast<int>(params_.size());
        params_.push_back(v);
    }
    layers_.resize(c->layers.size());
    behaviours_.resize(c->layers.size());
    stateHashes_.resize(c->layers.size());
    stateFullHashes_.resize(c->layers.size());
    for (std::size_t li = 0; li < c->layers.size(); ++li) {
        const AnimatorControllerLayer& layer = c->layers[li];
        layers_[li].weight = li == 0 ? 1.0f : layer.defaultWeight;
        behaviours_[li].resize(layer.states.size());
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
            const AnimatorState& s = layer.states[si];
            stateHashes_[li].push_back(StringToHash(s.name));
            stateFullHashes_[li].push_back(StringToHash(layer.name + "." + s.name));
            for (const auto& make : s.behaviours)
                if (make)
                    if (auto b = make()) behaviours_[li][si].push_back(std::move(b));
        }
    }
}

const AnimatorState& Animator::StateData(int layer, int state) const {
    return Data()->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// ---- parameters --------------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> kNone;
    const AnimatorController* c = Data();
    return c ? c->parameters : kNone;
}

const Animator::Param* Animator::FindParam(int id) const {
    auto it = paramIndex_.find(id);
    return it == paramIndex_.end() ? nullptr : &params_[static_cast<std::size_t>(it->second)];
}

Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, std::string_view name,
                                     const char* what) {
    if (!built_ && controller_) Build();
    auto it = paramIndex_.find(id);
    const std::string label = name.empty() ? std::to_string(id) : std::string(name);
    if (it == paramIndex_.end()) {
        Log::Warningf("Animator on '{}': {}: parameter '{}' does not exist", GetGameObject()->Name(), what,
                      label);
        return nullptr;
    }
    Param& p = params_[static_cast<std::size_t>(it->second)];
    if (p.type != type) {
        Log::Warningf("Animator on '{}': {}: parameter '{}' is a {}", GetGameObject()->Name(), what, label,
                      TypeText(p.type));
        return nullptr;
    }
    return &p;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p =
            FindParam(StringToHash(name), AnimatorControllerParameterType::Trigger, name, "SetTrigger"))
        p->b = true;
}
void Animator::SetTrigger(int id) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, {}, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p =
            FindParam(StringToHash(name), AnimatorControllerParameterType::Trigger, name, "ResetTrigger"))
        p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, {}, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Bool, name, "SetBool"))
        p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Bool, {}, "SetBool")) p->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Int, name, "SetInteger"))
        p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Int, {}, "SetInteger")) p->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Float, name, "SetFloat"))
        p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Float, {}, "SetFloat")) p->f = value;
}

bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}
int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id);
    return p ? p->i : 0;
}
float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id);
    return p ? p->f : 0.0f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(StringToHash(name));
    return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}

// ---- states ------------------------------------------------------------------------------------

int Animator::ResolveLayer(int layer, int stateHash, int* stateOut) const {
    for (int li = 0; li < static_cast<int>(stateHashes_.size()); ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& shorts = stateHashes_[static_cast<std::size_t>(li)];
        const auto& fulls = stateFullHashes_[static_cast<std::size_t>(li)];
        for (std::size_t si = 0; si < shorts.size(); ++si) {
            if (shorts[si] == stateHash || fulls[si] == stateHash) {
                *stateOut = static_cast<int>(si);
                return li;
            }
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!built_ && controller_) Build();
    int state = -1;
    const int li = ResolveLayer(layer, StringToHash(stateName), &state);
    if (li < 0) {
        Log::Warningf("Animator on '{}': Play: state '{}' could not be found", GetGameObject()->Name(),
                      stateName);
        return;
    }
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    L.pendingPlay = state;
    L.pendingTime = normalizedTime;
    L.pendingFade = false;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!built_ && controller_) Build();
    int state = -1;
    const int li = ResolveLayer(layer, stateNameHash, &state);
    if (li < 0) {
        Log::Warningf("Animator on '{}': Play: state {} could not be found", GetGameObject()->Name(),
                      stateNameHash);
        return;
    }
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    L.pendingPlay = state;
    L.pendingTime = normalizedTime;
    L.pendingFade = false;
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    Play(stateName, layer, normalizedTime);
    for (auto& L : layers_)
        if (L.pendingPlay >= 0 && L.pendingTime == normalizedTime) {
            L.pendingFade = true;
            L.pendingFadeDuration = std::max(0.0f, duration);
        }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !Data()) return {};
    const LayerPlay& L = layers_[static_cast<std::size_t>(layer)];
    if (L.started) return Info(layer, L.current);
    const AnimatorControllerLayer& data = Data()->layers[static_cast<std::size_t>(layer)];
    if (data.states.empty()) return {};
    StatePlay p;
    p.state = std::max(0, data.defaultState.empty() ? 0 : data.FindStateIndex(data.defaultState));
    p.clip = controller_->Resolve(StateData(layer, p.state).motion);
    return Info(layer, p);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateHash) const {
    int state = -1;
    return ResolveLayer(layer, stateHash, &state) >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* c = Data();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* c = Data();
    if (!c) return -1;
    for (std::size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always weighs 1
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- events ------------------------------------------------------------------------------------

EventToken Animator::AddEventHandler(std::string functionName, AnimationEventHandler handler,
                                     const Trackable* owner) {
    Handler h;
    h.token = detail::NextEventToken();
    h.name = std::move(functionName);
    h.fn = std::move(handler);
    h.bound = owner != nullptr;
    if (owner) h.owner = owner->Lifetime();
    handlers_.push_back(std::move(h));
    return handlers_.back().token;
}

void Animator::RemoveEventHandler(EventToken token) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Handler& h) { return h.token == token; }),
                    handlers_.end());
}

void Animator::Deliver(const AnimationEvent& e) {
    EventFired.Raise(e);
    bool handled = false;
    std::vector<Ref<Component>> components;
    for (const auto& c : GetGameObject()->Components())
        components.emplace_back(c.get());
    for (auto& ref : components)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.Get()))
            handled |= receiver->ReceiveAnimationEvent(e);
    std::vector<AnimationEventHandler> matching;
    for (const auto& h : handlers_)
        if (h.name == e.functionName && !(h.bound && h.owner.expired())) matching.push_back(h.fn);
    for (auto& fn : matching)
        fn(e);
    handled |= !matching.empty();
    if (!handled && std::find(unhandledWarned_.begin(), unhandledWarned_.end(), e.functionName) ==
                        unhandledWarned_.end()) {
        unhandledWarned_.push_back(e.functionName);
        Log::Warningf("Animator on '{}': animation event '{}' has no receiver", GetGameObject()->Name(),
                      e.functionName);
    }
}

// ---- update ------------------------------------------------------------------------------------

void Animator::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    if (!IsActiveAndEnabled()) return;
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
}

void Animator::Evaluate(float deltaTime) {
    Step(std::max(0.0f, deltaTime));
}

void Animator::Step(float dt) {
    if (!controller_) return;
    if (!built_) Build();
    if (!Data() || layers_.empty()) return;
    evaluating_ = true;
    if (controller_->Version() != controllerVersion_) {
        // Override slots changed: playing states pick up their new clips, keeping their time.
        controllerVersion_ = controller_->Version();
        for (std::size_t li = 0; li < layers_.size(); ++li) {
            for (StatePlay* p : {&layers_[li].current, &layers_[li].next})
                if (p->state >= 0)
                    p->clip = controller_->Resolve(StateData(static_cast<int>(li), p->state).motion);
        }
    }
    const double scaled = static_cast<double>(dt) * speed;
    for (std::size_t li = 0; li < layers_.size(); ++li)
        StepLayer(static_cast<int>(li), scaled);
    Sample();
    evaluating_ = false;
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
        const float at = L.pendingTime;
        L.pendingPlay = -1;
        if (L.pendingFade) {
            AnimatorStateTransition fade;
            fade.duration = L.pendingFadeDuration;
            fade.offset = std::max(0.0f, at);
            if (L.inTransition) EndTransition(li);
            BeginTransition(li, fade, target, fade.duration);
        } else if (!(at < 0.0f && target == L.current.state && !L.inTransition)) {
            if (L.inTransition) {
                Exit(li, L.next);
                L.inTransition = false;
            }
            Exit(li, L.current);
            Enter(li, L.current, target, std::max(0.0f, at));
        }
    }
    Advance(li, L.current, dt);
    if (L.inTransition) Advance(li, L.next, dt);
    FireEvents(li, L.current);
    if (L.inTransition) FireEvents(li, L.next);
    if (!L.inTransition) {
        CheckTransitions(li);
    } else {
        L.transitionElapsed += std::abs(dt);
        if (L.transitionElapsed >= L.transitionDuration) EndTransition(li);
    }
    auto update = [&](StatePlay& play) {
        const AnimatorStateInfo info = Info(li, play);
        for (auto& b : behaviours_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)])
            b->OnStateUpdate(*this, info, li);
    };
    update(L.current);
    if (L.inTransition) update(L.next);
}

double Animator::StateLength(const StatePlay& play) const {
    if (!play.clip) return 1.0;
    return std::max<double>(play.clip->Length(), kMinStateLength);
}

double Animator::StateSpeed(int li, int state) const {
    const AnimatorState& s = StateData(li, state);
    double v = s.speed;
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
    info.length = play.clip ? play.clip->Length() : 1.0f;
    info.speed = static_cast<float>(StateSpeed(li, play.state));
    info.loop = play.clip && play.clip->loop;
    return info;
}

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

void Animator::Exit(int li, StatePlay& play) {
    if (play.state < 0) return;
    const AnimatorStateInfo info = Info(li, play);
    for (auto& b : behaviours_[static_cast<std::size_t>(li)][static_cast<std::size_t>(play.state)])
        b->OnStateExit(*this, info, li);
}

void Animator::Advance(int li, StatePlay& play, double dt) {
    play.prevNormalized = play.time / StateLength(play);
    play.time += dt * StateSpeed(li, play.state);
}

void Animator::FireEvents(int li, StatePlay& play) {
    const double from = play.eventCursor;
    const double to = play.time;
    play.eventCursor = to;
    const AnimationClip* clip = play.clip.get();
    if (!clip || clip->events.empty() || to <= from) return;  // events fire playing forwards only
    const AnimatorStateInfo info = Info(li, play);
    auto fire = [&](const AnimationEvent& e) {
        AnimationEvent copy = e;
        copy.clip = clip;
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
        if (e >= 1.0) {
            if (n < e) return false;
        } else if (!(std::floor(play.prevNormalized - e) < std::floor(n - e))) {
            return false;  // below 1 the exit point comes round once per loop
        }
    }
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(StringToHash(c.parameter));
        if (!p) return false;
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
        const double duration = t.hasFixedDuration ? t.duration : t.duration * length;
        BeginTransition(li, t, dest, duration);
        return true;
    };
    for (const auto& t : layer.anyStateTransitions)
        if (tryTake(t, true)) return true;
    for (const auto& t : StateData(li, L.current.state).transitions)
        if (tryTake(t, false)) return true;
    return false;
}

void Animator::BeginTransition(int li, const AnimatorStateTransition& t, int destination, double duration) {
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
    if (L.inTransition && L.transitionDuration <= 0.0) EndTransition(li);
}

void Animator::EndTransition(int li) {
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    if (!L.inTransition) return;
    Exit(li, L.current);
    L.left = L.current;
    L.hasLeft = true;
    L.current = L.next;
    L.next = StatePlay{};
    L.inTransition = false;
}

// ---- sampling ----------------------------------------------------------------------------------

void Animator::Sample() {
    bindings_.BeginFrame();
    for (std::size_t li = 0; li < layers_.size(); ++li)
        SampleLayer(static_cast<int>(li));
    bindings_.Apply();
}

void Animator::SampleLayer(int li) {
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    const float layerWeight = li == 0 ? 1.0f : L.weight;
    if (!L.started || L.current.state < 0 || layerWeight <= 0.0f) return;
    if (L.hasLeft && L.left.state >= 0) SamplePlays(li, L.left, nullptr, 0.0, layerWeight);
    const double blend =
        L.inTransition
            ? std::clamp(L.transitionDuration > 0.0 ? L.transitionElapsed / L.transitionDuration : 1.0, 0.0,
                         1.0)
            : 0.0;
    SamplePlays(li, L.current, L.inTransition ? &L.next : nullptr, blend, layerWeight);
}

void Animator::SamplePlays(int li, const StatePlay& from, const StatePlay* to, double blend,
                           float layerWeight) {
    const std::vector<int>& srcIdx = bindings_.ClipBindings(from.clip);
    const std::vector<int>* dstIdx = to ? &bindings_.ClipBindings(to->clip) : nullptr;
    const std::size_t n = bindings_.size();
    scratchValue_.assign(n, 0.0f);
    scratchMark_.assign(n, 0);
    scratchList_.clear();
    auto add = [&](const StatePlay& play, const std::vector<int>& idx, double weight, unsigned char bit) {
        const AnimationClip* clip = play.clip.get();
        if (!clip) return;
        const double length = clip->Length();
        double t = play.time;
        if (clip->loop && length > 0.0) {
            t = std::fmod(t, length);
            if (t < 0.0) t += length;
        } else {
            t = std::clamp(t, 0.0, std::max(0.0, length));
        }
        const std::size_t count = std::min(idx.size(), clip->curves.size());
        for (std::size_t i = 0; i < count; ++i) {
            const int b = idx[i];
            if (b < 0) continue;
            if (!scratchMark_[static_cast<std::size_t>(b)]) scratchList_.push_back(b);
            scratchMark_[static_cast<std::size_t>(b)] |= bit;
            scratchValue_[static_cast<std::size_t>(b)] +=
                static_cast<float>(weight) * clip->curves[i].curve.Evaluate(static_cast<float>(t));
        }
    };
    add(from, srcIdx, 1.0 - blend, 1);
    if (dstIdx) add(*to, *dstIdx, blend, 2);
    const bool srcDefaults = StateData(li, from.state).writeDefaultValues;
    const bool dstDefaults = to && StateData(li, to->state).writeDefaultValues;
    if (srcDefaults || dstDefaults)
        for (std::size_t b = 0; b < n; ++b)
            if (!scratchMark_[b]) {
                scratchMark_[b] = 4;
                scratchList_.push_back(static_cast<int>(b));
            }
    for (int b : scratchList_) {
        const std::size_t i = static_cast<std::size_t>(b);
        float v = scratchValue_[i];
        // A side that does not animate the property holds it (or returns it to its default).
        if (!(scratchMark_[i] & 1))
            v +=
                static_cast<float>(1.0 - blend) * (srcDefaults ? bindings_.Default(b) : bindings_.Current(b));
        if (dstIdx && !(scratchMark_[i] & 2))
            v += static_cast<float>(blend) * (dstDefaults ? bindings_.Default(b) : bindings_.Current(b));
        bindings_.Blend(b, v, layerWeight);
    }
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Animator::Awake() {
    if (controller_ && !built_) Build();
}

void Animator::OnEnable() {
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        Rebind();
    }
    AnimatorSystem::Install().Add(this);
}

void Animator::OnDisable() {
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
    if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

void Animator::OnDestroy() {
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
}

}  // namespace engine
