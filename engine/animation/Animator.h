#pragma once
// Animator: runs an animator controller on its object. Every frame in the animation step
// (before the late update) it moves each layer's state machine, calls the state behaviours,
// delivers clip events to the named handlers on its object and writes the animated
// properties of the object and its children.
//
// One update of a layer, in order:
//   1. a pending Play (or the default state at the first update) exits the old state and enters
//      the new one;
//   2. the playing state (and the incoming one during a cross-fade) moves on by the frame time
//      times the animator and state speeds; clip events passed on the way fire;
//   3. when no cross-fade runs, the first transition that holds starts (any-state transitions
//      first, then the state's own, in order); its destination is entered at once and the
//      source exits when the cross-fade ends (at once for a zero duration). Triggers that a
//      taken transition tested are consumed. A running cross-fade moves on and may end here;
//   4. OnStateUpdate of the behaviours of the playing states;
// then the layers' values are blended (later layers over earlier ones by their weight) and
// written.
//
// Disabling the animator (or its object) stops it; unless keepAnimatorStateOnDisable is set,
// enabling it again starts over from the default states with default parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/detail/AnimatorBindings.h"
#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
inline std::span<const engine::EnumName<AnimatorUpdateMode>> EnumNames(AnimatorUpdateMode) {
    static constexpr engine::EnumName<AnimatorUpdateMode> names[] = {
        {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
    return names;
}

class Animator : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // --- controller ---
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Assigning starts over from the default states (also for the same controller).
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    // Forgets what was bound and playing and starts over.
    void Rebind();
    // The Update(0) of other engines: runs one update of `deltaTime` seconds now (0 applies a
    // pending Play or trigger and writes the pose without moving time).
    void Evaluate(float deltaTime = 0.0f);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // --- parameters (by name or StringToHash of the name); unknown names log a warning ---
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // Whether a trigger is set and not consumed yet.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(int id) const { return paramIndex_.count(id) > 0; }
    int parameterCount() const { return static_cast<int>(params_.size()); }
    const std::vector<AnimatorControllerParameter>& parameters() const;

    // --- states ---
    // Switches to the state at the next update, without a cross-fade. normalizedTime < 0 keeps
    // the state's time when it is already playing and starts at 0 otherwise.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -1.0f);
    // Cross-fades to the state at the next update (seconds of fade).
    void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The incoming state during a cross-fade; an invalid info otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // This animator's behaviour instances of type T, over all states and layers.
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // --- events ---
    // Handlers outside the receiver components (ended when `owner` dies, if given).
    EventToken AddEventHandler(std::string functionName, AnimationEventHandler handler,
                               const Trackable* owner = nullptr);
    void RemoveEventHandler(EventToken token);
    // Every clip event fired, before it is handed to the named handlers.
    Event<const AnimationEvent&> EventFired;

    // --- hooks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One frame, called by the animator system (picks the scaled or real frame time).
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);

private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct StatePlay {
        int state = -1;
        double time = 0.0;  // seconds into the state at speed 1 (times state speed)
        double prevNormalized = 0.0;
        double eventCursor = 0.0;  // clip events up to here have fired
        std::shared_ptr<const AnimationClip> clip;
    };
    struct LayerPlay {
        bool started = false;
        StatePlay current;
        StatePlay next;
        bool inTransition = false;
        double transitionElapsed = 0.0;
        double transitionDuration = 0.0;
        int pendingPlay = -1;
        float pendingTime = -1.0f;
        bool pendingFade = false;
        float pendingFadeDuration = 0.0f;
        float weight = 1.0f;
        // The state a transition left this update: sampled once more at its last time, so a
        // clip that hands over at its end leaves its end values behind.
        StatePlay left;
        bool hasLeft = false;
    };
    struct Handler {
        EventToken token;
        std::string name;
        AnimationEventHandler fn;
        LifeWeak owner;
        bool bound;
    };

    const AnimatorController* Data() const { return controller_ ? controller_->Controller() : nullptr; }
    const AnimatorState& StateData(int layer, int state) const;
    void Build();
    void Step(float dt);
    void StepLayer(int li, double dt);
    void Enter(int li, StatePlay& play, int state, double normalizedTime);
    void Exit(int li, StatePlay& play);
    void Advance(int li, StatePlay& play, double dt);
    void FireEvents(int li, StatePlay& play);
    void Deliver(const AnimationEvent& e);
    bool CheckTransitions(int li);
    bool Holds(const AnimatorStateTransition& t, const StatePlay& play, double length) const;
    void BeginTransition(int li, const AnimatorStateTransition& t, int destination, double duration);
    void EndTransition(int li);
    void Sample();
    void SampleLayer(int li);
    void SamplePlays(int li, const StatePlay& from, const StatePlay* to, double blend, float layerWeight);
    double StateLength(const StatePlay& play) const;
    double StateSpeed(int li, int state) const;
    AnimatorStateInfo Info(int li, const StatePlay& play) const;
    Param* FindParam(int id, AnimatorControllerParameterType type, std::string_view name, const char* what);
    const Param* FindParam(int id) const;
    int ResolveLayer(int layer, int stateHash, int* stateOut) const;
    void ClearRuntime();

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::shared_ptr<const RuntimeAnimatorController> pendingController_;
    bool hasPendingController_ = false;
    std::uint64_t controllerVersion_ = 0;
    std::vector<Param> params_;
    std::unordered_map<int, int> paramIndex_;
    std::vector<LayerPlay> layers_;
    // [layer][state] -> instances
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;
    std::vector<std::vector<int>> stateHashes_;      // [layer][state] short name hash
    std::vector<std::vector<int>> stateFullHashes_;  // [layer][state]
    detail::AnimatorBindings bindings_;
    std::vector<Handler> handlers_;
    std::vector<std::string> unhandledWarned_;
    bool built_ = false;
    bool evaluating_ = false;
    bool rebindAfterEvaluation_ = false;
    bool resetOnEnable_ = false;
    // Scratch for blending (per binding).
    std::vector<float> scratchValue_;
    std::vector<unsigned char> scratchMark_;  // 1 source, 2 destination, 4 default only
    std::vector<int> scratchList_;
};

}  // namespace engine
