/*
 * Turns animator state callbacks into effects elsewhere: local events, a key on the event bus, or
 * a random integer written back to the animator. The three behaviours are independent and keep no
 * state between calls beyond their settings and subscribers.
 */
#include "game/core/components/StateMachineCustomBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/core/services/EventsManager.h"

namespace Quorvin {

void StateMachineCustomBehaviour::OnStateEnter(engine::Animator& animator,
                                               const engine::AnimatorStateInfo& info, int layerIndex) {
    // The base handler runs before subscribers hear of the enter.
    engine::StateMachineBehaviour::OnStateEnter(animator, info, layerIndex);
    OnStateEnterEvent.Raise(info);
}

void StateMachineCustomBehaviour::OnStateExit(engine::Animator& /*animator*/,
                                              const engine::AnimatorStateInfo& /*info*/, int /*layerIndex*/) {
    OnStateExitEvent.Raise();
}

void StateAnimatorListener::OnStateExit(engine::Animator& /*animator*/,
                                        const engine::AnimatorStateInfo& /*info*/, int /*layerIndex*/) {
    EventsManager::Instance()->Send(exitKey);
}

void RandomIdStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/,
                                        int /*layerIndex*/) {
    // The last pick is not remembered, so the same index can come twice in a row.
    animator.SetInteger(_parameterName, engine::Random::Range(0, _countAnimations));
}

}  // namespace Quorvin
