#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"

namespace engine {

int StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    std::uint32_t h = 2166136261u;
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

AnimatorControllerLayer& AnimatorController::BaseLayer() {
    if (layers.empty()) layers.emplace_back();
    return layers.front();
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
    BaseLayer();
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
    base_ = std::move(controller);
    ++version_;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Resolve(
    const std::shared_ptr<const AnimationClip>& clip) const {
    std::shared_ptr<const AnimationClip> c = base_ ? base_->Resolve(clip) : clip;
    if (!clip) return c;
    auto it = overrides_.find(clip->name);
    return (it != overrides_.end() && it->second) ? it->second : c;
}

void AnimatorOverrideController::SetClip(const std::string& originalClipName,
                                         std::shared_ptr<const AnimationClip> clip) {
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
    if (clip)
        overrides_[originalClipName] = std::move(clip);
    else
        overrides_.erase(originalClipName);
    ++version_;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetClip(
    const std::string& originalClipName) const {
    auto it = overrides_.find(originalClipName);
    if (it != overrides_.end()) return it->second;
    if (const AnimatorController* c = Controller())
        for (const auto& original : c->AnimationClips())
            if (original->name == originalClipName) return original;
    return nullptr;
}

}  // namespace engine
