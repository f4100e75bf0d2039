#pragma once
// Animator controllers: the state machine an Animator runs. Plain data (built in code or loaded
// from data files): parameters, layers of states that play clips, and transitions between them
// guarded by conditions and exit times. An override controller reuses another controller with
// some of its clips replaced by name (the "slots").
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/EnumNames.h"

namespace engine {

class Archive;
class AnimationClip;
class StateMachineBehaviour;

// Stable 32-bit hash of a state, parameter or tag name.
int StringToHash(std::string_view name);

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

inline std::span<const EnumName<AnimatorControllerParameterType>> EnumNames(AnimatorControllerParameterType) {
    using T = AnimatorControllerParameterType;
    static constexpr EnumName<T> names[] = {
        {T::Float, "Float"}, {T::Int, "Int"}, {T::Bool, "Bool"}, {T::Trigger, "Trigger"}};
    return names;
}

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash() const { return StringToHash(name); }

    // {"_name", "_type": "Float" | "Int" | "Bool" | "Trigger", "_defaultFloat", "_defaultInt",
    // "_defaultBool"}
    void Serialize(Archive& ar);
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

inline std::span<const EnumName<AnimatorConditionMode>> EnumNames(AnimatorConditionMode) {
    using M = AnimatorConditionMode;
    static constexpr EnumName<M> names[] = {{M::If, "If"},           {M::IfNot, "IfNot"},
                                            {M::Greater, "Greater"}, {M::Less, "Less"},
                                            {M::Equals, "Equals"},   {M::NotEqual, "NotEqual"}};
    return names;
}

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;  // If/IfNot for bools and triggers
    std::string parameter;
    float threshold = 0.0f;  // Greater/Less for floats and ints, Equals/NotEqual for ints

    // {"_mode": "If" | "IfNot" | "Greater" | "Less" | "Equals" | "NotEqual", "_parameter", "_threshold"}
    void Serialize(Archive& ar);
};

struct AnimatorStateTransition {
    std::string destinationState;               // a state of the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalised time of the source state; below 1 it is checked in every loop.
    float exitTime = 1.0f;
    // Cross-fade length, seconds (hasFixedDuration) or fraction of the source state's length.
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;  // normalised start time in the destination
    // Any-state transitions only: may it restart the state that is already playing?
    bool canTransitionToSelf = true;

    // {"_destinationState", "_conditions": [...], "_hasExitTime", "_exitTime", "_duration",
    //  "_hasFixedDuration", "_offset", "_canTransitionToSelf"}
    void Serialize(Archive& ar);
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// A factory for a behaviour type with default fields.
template <typename T>
StateMachineBehaviourFactory MakeBehaviour() {
    return [] { return std::make_unique<T>(); };
}

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // may be empty: the state lasts one second
    float speed = 1.0f;
    std::string speedParameter;  // float parameter multiplying the speed ("" = none)
    std::string tag;
    // When set, properties this state's clip does not animate return to the values they had when
    // the animator bound them; otherwise they keep the last value written.
    bool writeDefaultValues = false;
    std::vector<AnimatorStateTransition> transitions;
    // Each animator makes its own behaviour instances from these.
    std::vector<StateMachineBehaviourFactory> behaviours;

    // {"_name", "_motion": {"$guid": ...} (an AnimationClip), "_speed", "_speedParameter", "_tag",
    //  "_writeDefaultValues", "_transitions": [...], "_behaviours": ["ClassName", ...]}
    // Behaviour classes are registered with TypeRegistry<StateMachineBehaviour>; they are read, not
    // written back.
    void Serialize(Archive& ar);
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::deque<AnimatorState> states;                          // a deque: references survive adding states
    std::string defaultState;                                  // "" = the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
    float defaultWeight = 1.0f;                                // the first layer always weighs 1

    // {"_name", "_states": [...], "_defaultState", "_anyStateTransitions": [...], "_defaultWeight"}
    void Serialize(Archive& ar);

    const AnimatorState* FindState(std::string_view stateName) const;
    int FindStateIndex(std::string_view stateName) const;
};

class AnimatorController;

// What an Animator runs: a controller, or an override of one.
class RuntimeAnimatorController {
public:
    static constexpr std::string_view AssetTypeName = "RuntimeAnimatorController";

    virtual ~RuntimeAnimatorController() = default;
    virtual const AnimatorController* Controller() const = 0;
    // The clip a state plays here (an override may replace it).
    virtual std::shared_ptr<const AnimationClip> Resolve(
        const std::shared_ptr<const AnimationClip>& clip) const {
        return clip;
    }
    // Bumped whenever Resolve would answer differently.
    virtual std::uint64_t Version() const { return 0; }
    std::string name;
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    static constexpr std::string_view AssetTypeName = "AnimatorController";

    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    const AnimatorController* Controller() const override { return this; }

    // Conveniences for building in code.
    AnimatorController& AddParameter(std::string paramName, AnimatorControllerParameterType type);
    AnimatorControllerLayer& BaseLayer();
    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr,
                            int layer = 0);
    AnimatorState* FindState(std::string_view stateName, int layer = 0);
    // Every distinct clip its states play, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

    // Data files ("X.asset.json" with "$type": "AnimatorController"; named after the file):
    //   {"_parameters": [...], "_layers": [...]}
    // After reading, transitions to states that are not in their layer, default states that are
    // not there and conditions on parameters that are not declared are warnings.
    void Serialize(Archive& ar);
};

// Replaces clips of another controller by the name of the clip they replace.
//   auto over = std::make_shared<AnimatorOverrideController>(animator->runtimeAnimatorController());
//   over->SetClip("Attach", attachClip);
//   animator->SetRuntimeAnimatorController(over);
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    static constexpr std::string_view AssetTypeName = "AnimatorOverrideController";

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller);

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return base_;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

    const AnimatorController* Controller() const override { return base_ ? base_->Controller() : nullptr; }
    std::shared_ptr<const AnimationClip> Resolve(
        const std::shared_ptr<const AnimationClip>& clip) const override;
    std::uint64_t Version() const override { return version_ + (base_ ? base_->Version() : 0); }

    // The slot is the name of an original clip of the controller; nullptr restores it.
    void SetClip(const std::string& originalClipName, std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& originalClipName) const;
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

    // Data files ("X.asset.json" with "$type": "AnimatorOverrideController"):
    //   {"_controller": {"$guid": ...}, "_clips": {"<original clip name>": {"$guid": ...}, ...}}
    void Serialize(Archive& ar);

private:
    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> overrides_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
