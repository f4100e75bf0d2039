#pragma once
// Animator state behaviours: one that reports its state's enter and exit as events (screens learn
// that their hide animation has left its state), one that sends an event-bus key on exit, and
// one that picks a random animation index on enter.
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/base/Event.h"
#include "engine/data/Archive.h"

namespace Quorvin {

class StateMachineCustomBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<const engine::AnimatorStateInfo&> OnStateEnterEvent;
    engine::Event<> OnStateExitEvent;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void Serialize(engine::Archive& /*ar*/) {}
};

class StateAnimatorListener : public engine::StateMachineBehaviour {
public:
    std::string exitKey;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void Serialize(engine::Archive& ar) { ar.Field("exitKey", exitKey, std::string()); }
};

class RandomIdStateMachine : public engine::StateMachineBehaviour {
public:
    std::string _parameterName;
    int _countAnimations = 0;

    // Sets the integer parameter to a uniform pick in [0, _countAnimations).
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void Serialize(engine::Archive& ar) {
        ar.Field("_parameterName", _parameterName, std::string());
        ar.Field("_countAnimations", _countAnimations, 0);
    }
};

}  // namespace Quorvin
