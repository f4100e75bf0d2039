/*
 * Lets a caller set an animator parameter without knowing its type: each parameter class makes the
 * matching animator call, and the helper repeats that push over a list.
 */
#include "game/core/components/AnimatorHelper.h"

#include "engine/animation/Animator.h"

namespace AnimatorUtills {

void Bool::PushToAnimator(engine::Animator& animator) const {
    animator.SetBool(Name, Value);
}
// The base part goes through the archive first, then the value this type adds.
void Bool::Serialize(engine::Archive& ar) {
    AnimatorParameter::Serialize(ar);
    ar.Field("Value", Value, false);
}

void Float::PushToAnimator(engine::Animator& animator) const {
    animator.SetFloat(Name, Value);
}
void Float::Serialize(engine::Archive& ar) {
    AnimatorParameter::Serialize(ar);
    ar.Field("Value", Value, 0.0f);
}

void Int::PushToAnimator(engine::Animator& animator) const {
    animator.SetInteger(Name, Value);
}
void Int::Serialize(engine::Archive& ar) {
    AnimatorParameter::Serialize(ar);
    ar.Field("Value", Value, 0);
}

// A trigger is only fired by name, so unlike the other kinds it has no value to pass.
void Trigger::PushToAnimator(engine::Animator& animator) const {
    animator.SetTrigger(Name);
}

}  // namespace AnimatorUtills

namespace Quorvin {

void AnimatorHelper::AnimatorsSet(const std::vector<engine::Animator*>& animators,
                                  const AnimatorUtills::AnimatorParameter& parameter) {
    // Only null entries are skipped here; a raw pointer cannot show that its animator was
    // destroyed, so the caller must keep the others alive during the call.
    for (engine::Animator* animator : animators)
        if (animator) parameter.PushToAnimator(*animator);
}

void AnimatorHelper::AnimatorsSet(const std::vector<engine::Ref<engine::Animator>>& animators,
                                  const AnimatorUtills::AnimatorParameter& parameter) {
    for (const auto& ref : animators)
        if (engine::Animator* animator = ref.Get()) parameter.PushToAnimator(*animator);
}

// A null animator gives false, because the && stops before the call.
bool AnimatorHelper::HasParameter(const engine::Animator* animator, int nameHash) {
    return animator && animator->HasParameter(nameHash);
}

}  // namespace Quorvin
