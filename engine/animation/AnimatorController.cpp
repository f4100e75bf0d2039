/*
 * Builds, searches and serializes animator controller data, and lets an override controller
 * replace clips by name. A controller is put together in code through AddParameter and AddState or
 * filled by reading an archive. States, parameters and clips refer to one another by plain string,
 * so reading a controller ends with a pass that warns about names leading nowhere. An override
 * controller holds a base controller and a map from original clip name to replacement, which
 * Resolve consults clip by clip. Its later changes, by setter or by reading, raise version_.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/base/Log.h"
#include "engine/data/Archive.h"

namespace engine {

// The empty name hashes to the start value, 2166136261, which becomes -2128831035 as an int.
// Negative ids are therefore ordinary results and can't serve as a "not found" mark.
int StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    std::uint32_t h = 2166136261u;
    // Reading the bytes as unsigned char matters: a signed char above 127 would be sign-extended
    // before the XOR and give non-ASCII names another hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
    const int i = FindStateIndex(stateName);
    return i >= 0 ? &states[static_cast<std::size_t>(i)] : nullptr;
}

// Linear search by exact, case-sensitive name. With duplicate names the first state wins, and -1
// means none matched.
int AnimatorControllerLayer::FindStateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::AddParameter(std::string paramName,
                                                     AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// Creates the first layer on demand, so the returned reference is valid even on an empty
// controller.
AnimatorControllerLayer& AnimatorController::BaseLayer() {
    if (layers.empty()) layers.emplace_back();
    return layers.front();
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
    // Run before the loop so that layer 0 keeps the name it is constructed with; otherwise the
    // loop would call it "Layer 0".
    BaseLayer();
    // Fills up every missing layer up to the requested index. The right side of the assignment is
    // evaluated first, so the number is the new layer's own index: with one layer present and
    // layer = 2, this adds "Layer 1" and "Layer 2".
    while (static_cast<int>(layers.size()) <= layer)
        layers.emplace_back().name = "Layer " + std::to_string(layers.size());
    AnimatorState s;
    s.name = std::move(stateName);
    s.motion = std::move(clip);
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorState* AnimatorController::FindState(std::string_view stateName, int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    auto& l = layers[static_cast<std::size_t>(layer)];
    const int i = l.FindStateIndex(stateName);
    return i >= 0 ? &l.states[static_cast<std::size_t>(i)] : nullptr;
}

// Collects the original clips in layer and state order, without any override applied. Duplicates
// are detected by pointer, so two different clips sharing a name are both listed, while states
// without a motion add nothing.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
    return out;
}

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const RuntimeAnimatorController> controller)
    : base_(std::move(controller)) {
    if (base_) name = base_->name + " (override)";
}

void AnimatorOverrideController::SetRuntimeAnimatorController(
    std::shared_ptr<const RuntimeAnimatorController> controller) {
    // The overrides are kept across the change, since they are keyed by clip name and not tied to
    // the previous controller.
    base_ = std::move(controller);
    ++version_;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Resolve(
    const std::shared_ptr<const AnimationClip>& clip) const {
    // The base resolves first, so override controllers can be stacked. If the base maps "Run" to A
    // and this one maps "Run" to B, the result is B; without an entry here it is A.
    std::shared_ptr<const AnimationClip> c = base_ ? base_->Resolve(clip) : clip;
    if (!clip) return c;
    // Looked up by the name of the original clip, not of the one the base returned, so slot names
    // stay the same at every level of a stack.
    auto it = overrides_.find(clip->name);
    return (it != overrides_.end() && it->second) ? it->second : c;
}

void AnimatorOverrideController::SetClip(const std::string& originalClipName,
                                         std::shared_ptr<const AnimationClip> clip) {
    // Only names of clips the underlying controller plays are accepted. Without a controller no
    // name is known, so the call warns and changes nothing.
    const AnimatorController* c = Controller();
    bool known = false;
    if (c)
        for (const auto& original : c->AnimationClips())
            if (original->name == originalClipName) known = true;
    if (!known) {
        Log::Warningf("AnimatorOverrideController: the controller plays no clip named '{}'",
                      originalClipName);
        return;
    }
    // A null clip removes the override, which brings back whatever the base resolves to.
    if (clip)
        overrides_[originalClipName] = std::move(clip);
    else
        overrides_.erase(originalClipName);
    ++version_;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetClip(
    const std::string& originalClipName) const {
    // An override set here comes first, then the controller's original clip of that name, then
    // null.
    auto it = overrides_.find(originalClipName);
    if (it != overrides_.end()) return it->second;
    if (const AnimatorController* c = Controller())
        for (const auto& original : c->AnimationClips())
            if (original->name == originalClipName) return original;
    return nullptr;
}

// ---- data ------------------------------------------------------------------------------------

void AnimatorControllerParameter::Serialize(Archive& ar) {
    ar.Field("_name", name);
    ar.Field("_type", type, AnimatorControllerParameterType::Float);
    ar.Field("_defaultFloat", defaultFloat, 0.0f);
    ar.Field("_defaultInt", defaultInt, 0);
    ar.Field("_defaultBool", defaultBool, false);
}

void AnimatorCondition::Serialize(Archive& ar) {
    ar.Field("_mode", mode, AnimatorConditionMode::If);
    ar.Field("_parameter", parameter);
    ar.Field("_threshold", threshold, 0.0f);
}

void AnimatorStateTransition::Serialize(Archive& ar) {
    ar.Field("_destinationState", destinationState);
    ar.Field("_conditions", conditions);
    ar.Field("_hasExitTime", hasExitTime, false);
    ar.Field("_exitTime", exitTime, 1.0f);
    ar.Field("_duration", duration, 0.0f);
    ar.Field("_hasFixedDuration", hasFixedDuration, true);
    ar.Field("_offset", offset, 0.0f);
    ar.Field("_canTransitionToSelf", canTransitionToSelf, true);
}

void AnimatorState::Serialize(Archive& ar) {
    ar.Field("_name", name);
    ar.Field("_motion", motion, nullptr);
    ar.Field("_speed", speed, 1.0f);
    ar.Field("_speedParameter", speedParameter, std::string());
    ar.Field("_tag", tag, std::string());
    ar.Field("_writeDefaultValues", writeDefaultValues, false);
    ar.Field("_transitions", transitions);
    if (!ar.IsReading()) return;
    std::vector<std::string> classes;
    ar.Field("_behaviours", classes);
    // Stays in scope until the function returns, so the warnings in the loop are raised under this
    // key.
    auto scope = ar.Reader()->PushKey("_behaviours");
    for (const std::string& cls : classes) {
        if (!TypeRegistry<StateMachineBehaviour>::Has(cls)) {
            ar.Reader()->Warn("unknown state behaviour class '" + cls +
                              "' (not registered as StateMachineBehaviour); left out");
            continue;
        }
        // Stores a creator function instead of an instance, so each caller gets a behaviour of its
        // own. The class name is captured by value because the local list it comes from is gone
        // when the function runs.
        behaviours.push_back([cls] { return TypeRegistry<StateMachineBehaviour>::Create(cls); });
    }
}

void AnimatorControllerLayer::Serialize(Archive& ar) {
    ar.Field("_name", name, std::string("Base Layer"));
    // The archive works on a vector copy. Writing leaves the states untouched; reading replaces
    // them all, which invalidates pointers and references to earlier states.
    std::vector<AnimatorState> list(states.begin(), states.end());
    ar.Field("_states", list);
    if (ar.IsReading())
        states.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    ar.Field("_defaultState", defaultState, std::string());
    ar.Field("_anyStateTransitions", anyStateTransitions);
    ar.Field("_defaultWeight", defaultWeight, 1.0f);
}

void AnimatorController::Serialize(Archive& ar) {
    ar.Field("_parameters", parameters);
    std::vector<AnimatorControllerLayer> list(layers.begin(), layers.end());
    ar.Field("_layers", list);
    if (!ar.IsReading()) return;
    layers.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));

    ReadContext& ctx = *ar.Reader();
    auto declared = [this](const std::string& p) {
        return std::any_of(parameters.begin(), parameters.end(),
                           [&p](const AnimatorControllerParameter& d) { return d.name == p; });
    };
    // Destinations are searched in the transition's own layer only, so a state of the same name in
    // another layer doesn't count. Problems are just reported; the transition stays in the data.
    auto check = [&](const AnimatorControllerLayer& layer, const AnimatorStateTransition& t,
                     const std::string& from) {
        if (!layer.FindState(t.destinationState))
            ctx.Warn("layer '" + layer.name + "': a transition from " + from + " goes to state '" +
                     t.destinationState + "', which the layer does not have");
        for (const AnimatorCondition& c : t.conditions)
            if (!declared(c.parameter))
                ctx.Warn("layer '" + layer.name + "': a transition from " + from + " tests parameter '" +
                         c.parameter + "', which is not declared");
    };
    // Checked only after everything is read, because a transition may name a state that comes
    // later in the list.
    for (const AnimatorControllerLayer& layer : layers) {
        if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState))
            ctx.Warn("layer '" + layer.name + "': default state '" + layer.defaultState +
                     "' is not there; the first state is the default");
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorStateTransition& t : state.transitions)
                check(layer, t, "'" + state.name + "'");
            // An empty name means the state has no speed parameter, so there is nothing to check.
            if (!state.speedParameter.empty() && !declared(state.speedParameter))
                ctx.Warn("layer '" + layer.name + "': state '" + state.name +
                         "' takes its speed from parameter '" + state.speedParameter +
                         "', which is not declared");
        }
        for (const AnimatorStateTransition& t : layer.anyStateTransitions)
            check(layer, t, "any state");
    }
}

void AnimatorOverrideController::Serialize(Archive& ar) {
    // Must be read before the clips, whose slot names are checked against this controller below.
    ar.Field("_controller", base_, nullptr);
    // The sorted map gives the clips a fixed order by name, so equal sets are written alike.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips(overrides_.begin(), overrides_.end());
    ar.Field("_clips", clips);
    if (!ar.IsReading()) return;
    overrides_.clear();
    ++version_;
    const AnimatorController* c = Controller();
    auto scope = ar.Reader()->PushKey("_clips");
    for (auto& [slot, clip] : clips) {
        bool known = false;
        if (c)
            for (const auto& original : c->AnimationClips())
                if (original->name == slot) known = true;
        if (!known) {
            ar.Reader()->Warn("the controller plays no clip named '" + slot + "'; this override is left out");
            continue;
        }
        // A known slot with a null clip is skipped without a warning, leaving the base's clip in
        // use.
        if (clip) overrides_[slot] = std::move(clip);
    }
}

}  // namespace engine
