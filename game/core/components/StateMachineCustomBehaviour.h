#pragma once
// An animator state behaviour that reports its state's enter and exit as events, so scene code
// (the pages' animated hides) learns when an animation has left its state.
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/base/Event.h"

namespace Quorvin {

class StateMachineCustomBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<const engine::AnimatorStateInfo&> OnStateEnterEvent;
    engine::Event<> OnStateExitEvent;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        engine::StateMachineBehaviour::OnStateEnter(animator, info, layer);
        OnStateEnterEvent.Raise(info);
    }
    void OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*info*/,
                     int /*layer*/) override {
        OnStateExitEvent.Raise();
    }
};

}  // namespace Quorvin
