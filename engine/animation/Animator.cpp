/*
 * Holds the per-object side of an animator: parameter values, layer playback records, event
 * handlers and the link to the AnimatorSystem. Build derives the runtime tables from the shared
 * controller, and parameters and states are then found through name hashes. Play and CrossFade
 * only record a request on a layer. Changes that would rebuild the tables are postponed while an
 * evaluation is running, because that evaluation works on the same tables.
 */
#include "engine/animation/Animator.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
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
    // Reached only by a value outside the enumerators.
    return "?";
}
}  // namespace

// Accepts the short name or the full path, such as "Run" or "Base.Run". An invalid info matches
// nothing, whatever its hash fields hold.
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
        // A separate flag is needed because null is a legal pending value: it means that the
        // controller is to be removed.
        hasPendingController_ = true;
        return;
    }
    controller_ = std::move(controller);
    Rebind();
}

// Puts parameters back to their defaults and discards all playback. During an evaluation it only
// leaves a flag, since Build would clear the vectors in use.
void Animator::Rebind() {
    if (evaluating_) {
        rebindAfterEvaluation_ = true;
        return;
    }
    Build();
}

// Drops what Build derives from the controller. The controller itself, the event handlers and the
// list of names already warned about survive a rebind.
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
    // Set before the data check but after ClearRuntime, which resets it. A controller without data
    // thus counts as built, and the setters do not try again on each call.
    built_ = true;
    const AnimatorController* c = Data();
    if (!c) return;
    controllerVersion_ = controller_->Version();
    for (const auto& p : c->parameters) {
        const int h = p.nameHash();
        // The first entry wins. The test compares hashes, so two different names with the same
        // hash would also be reported as a duplicate.
        if (paramIndex_.count(h)) {
            Log::Warningf("Animator controller '{}': parameter '{}' is listed twice", c->name, p.name);
            continue;
        }
        Param v{p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Only a Bool takes its default from the data; a Trigger starts unset even if defaultBool
        // is true.
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        // Stores an index rather than a pointer, because params_ may reallocate while it grows.
        paramIndex_[h] = static_cast<int>(params_.size());
        params_.push_back(v);
    }
    layers_.resize(c->layers.size());
    behaviours_.resize(c->layers.size());
    stateHashes_.resize(c->layers.size());
    stateFullHashes_.resize(c->layers.size());
    for (std::size_t li = 0; li < c->layers.size(); ++li) {
        const AnimatorControllerLayer& layer = c->layers[li];
        // Layer 0 ignores its configured weight and starts at 1, in line with SetLayerWeight,
        // which refuses to change it.
        layers_[li].weight = li == 0 ? 1.0f : layer.defaultWeight;
        behaviours_[li].resize(layer.states.size());
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
            const AnimatorState& s = layer.states[si];
            // The two hash lists run parallel to the layer's states, so a position in them is the
            // state's index. State "Run" in layer "Base" can be found as "Run" or "Base.Run".
            stateHashes_[li].push_back(StringToHash(s.name));
            stateFullHashes_[li].push_back(StringToHash(layer.name + "." + s.name));
            // The factories run again at each build, so behaviours do not carry over a rebind.
            // Empty factories and null results are skipped.
            for (const auto& make : s.behaviours)
                if (make)
                    if (auto b = make()) behaviours_[li][si].push_back(std::move(b));
        }
    }
}

// Does no checking: the controller must have data and both indices must be in range, as they are
// when they come from ResolveLayer.
const AnimatorState& Animator::StateData(int layer, int state) const {
    return Data()->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// ---- parameters --------------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // The function returns a reference, so it needs an empty list that outlives the call when
    // there is no controller.
    static const std::vector<AnimatorControllerParameter> kNone;
    const AnimatorController* c = Data();
    return c ? c->parameters : kNone;
}

// The quiet lookup behind the getters: it neither builds nor warns, and an unknown id gives null.
const Animator::Param* Animator::FindParam(int id) const {
    auto it = paramIndex_.find(id);
    return it == paramIndex_.end() ? nullptr : &params_[static_cast<std::size_t>(it->second)];
}

// The checked lookup behind the setters. It builds the tables on demand, so a value can be set
// before Awake; Awake then finds them built and leaves the value in place. An unknown id or a
// wrong type logs a warning and gives null, which makes the setter do nothing.
Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, std::string_view name,
                                     const char* what) {
    if (!built_ && controller_) Build();
    auto it = paramIndex_.find(id);
    // The overloads that take an id pass no name, so the message shows the number instead.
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

// A trigger is a flag, not a counter: setting it twice before it is cleared has the same effect as
// setting it once.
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

// The getters do not check the type, so GetBool on a trigger returns its flag. Unknown ids, and
// ids asked for before the tables are built, read as false or 0.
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
    // A negative layer searches all layers from the base upwards and the first match wins.
    // stateOut is written only on success, so callers must test the returned layer for -1 first.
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

// Only records the request on the layer found; the current state does not change here. A second
// call for the same layer replaces the first, including any fade it asked for.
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

// Same as the overload by name, but the hash may be that of a short name or of a full path.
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
    // Must come first: Play clears pendingFade on the layer it picks, so a fade set earlier would
    // be lost.
    Play(stateName, layer, normalizedTime);
    for (auto& L : layers_)
        if (L.pendingPlay >= 0 && L.pendingTime == normalizedTime) {
            L.pendingFade = true;
            // A negative duration becomes 0.
            L.pendingFadeDuration = std::max(0.0f, duration);
        }
}

// Before a layer has started, this describes the state it would begin in, through a temporary
// StatePlay, so callers get a useful answer ahead of the first update. A layer out of range or
// without states gives an empty info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !Data()) return {};
    const LayerPlay& L = layers_[static_cast<std::size_t>(layer)];
    if (L.started) return Info(layer, L.current);
    const AnimatorControllerLayer& data = Data()->layers[static_cast<std::size_t>(layer)];
    if (data.states.empty()) return {};
    StatePlay p;
    // Falls back to the first state when no default is named or when the lookup gives a negative
    // index.
    p.state = std::max(0, data.defaultState.empty() ? 0 : data.FindStateIndex(data.defaultState));
    p.clip = controller_->Resolve(StateData(layer, p.state).motion);
    return Info(layer, p);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // Also covers the range check: IsInTransition is false for an invalid layer, so the index
    // below is valid.
    if (!IsInTransition(layer)) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

// A negative layer asks whether any layer has the state.
bool Animator::HasState(int layer, int stateHash) const {
    int state = -1;
    return ResolveLayer(layer, stateHash, &state) >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* c = Data();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<std::size_t>(layer)].name;
}

// Compares names exactly and returns the first match, or -1 without a controller.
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
    // Out-of-range weights are clamped: 1.5 is stored as 1 and -0.2 as 0.
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- events ------------------------------------------------------------------------------------

EventToken Animator::AddEventHandler(std::string functionName, AnimationEventHandler handler,
                                     const Trackable* owner) {
    Handler h;
    h.token = detail::NextEventToken();
    h.name = std::move(functionName);
    h.fn = std::move(handler);
    // Remembers that an owner was given. An empty weak reference also reports itself as expired,
    // so without this flag handlers registered without an owner would never run.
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

// Delivers in a fixed order: the EventFired listeners, then the receiver components on the object,
// then the handlers registered here by name. Listeners of EventFired do not count as handling the
// event, so the warning can still appear when only they exist.
void Animator::Deliver(const AnimationEvent& e) {
    EventFired.Raise(e);
    bool handled = false;
    // A list is taken first because a receiver may add or remove components while the loop below
    // is running.
    std::vector<Ref<Component>> components;
    for (const auto& c : GetGameObject()->Components())
        components.emplace_back(c.get());
    // The call stands to the right of |=, which does not short-circuit, so later receivers get the
    // event even after one has handled it.
    for (auto& ref : components)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.Get()))
            handled |= receiver->ReceiveAnimationEvent(e);
    // Collected after the receivers have run, so handlers they added or removed are taken into
    // account. Handlers whose owner is gone are skipped, and copies are called so that one may
    // change handlers_.
    std::vector<AnimationEventHandler> matching;
    for (const auto& h : handlers_)
        if (h.name == e.functionName && !(h.bound && h.owner.expired())) matching.push_back(h.fn);
    for (auto& fn : matching)
        fn(e);
    handled |= !matching.empty();
    // Warns once per event name for this animator; a looping clip would otherwise repeat the
    // message on each pass.
    if (!handled && std::find(unhandledWarned_.begin(), unhandledWarned_.end(), e.functionName) ==
                        unhandledWarned_.end()) {
        unhandledWarned_.push_back(e.functionName);
        Log::Warningf("Animator on '{}': animation event '{}' has no receiver", GetGameObject()->Name(),
                      e.functionName);
    }
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Animator::Awake() {
    // Does nothing if a setter or Play has already built the tables; building again would discard
    // the values and requests made before Awake.
    if (controller_ && !built_) Build();
}

void Animator::OnEnable() {
    // The reset asked for by OnDisable happens here, so the last state can still be queried while
    // the animator is disabled.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        Rebind();
    }
    AnimatorSystem::Install().Add(this);
}

void Animator::OnDisable() {
    // Find may return null, in which case there is nothing to leave.
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
    if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

void Animator::OnDestroy() {
    // Asks for removal here too, so that the system does not keep a pointer to a destroyed
    // animator.
    if (auto* system = AnimatorSystem::Find()) system->Remove(this);
}

}  // namespace engine

namespace engine {

void Animator::Serialize(Archive& ar) {
    // The controller goes through its setter, which rebuilds the state machine (later if this
    // happens while the animator evaluates).
    std::shared_ptr<const RuntimeAnimatorController> controller = controller_;
    ar.Field("_controller", controller, std::shared_ptr<const RuntimeAnimatorController>());
    // Reading the controller already in use skips the setter, so playback and parameter values are
    // kept.
    if (ar.IsReading() && controller != controller_) SetRuntimeAnimatorController(std::move(controller));
    ar.Field("_speed", speed, 1.0f);
    ar.Field("_updateMode", updateMode, AnimatorUpdateMode::Normal);
    ar.Field("_keepAnimatorStateOnDisable", keepAnimatorStateOnDisable, false);
}

}  // namespace engine
