#pragma once
// Animator helpers: one parameter to many animators, and whether an animator has a parameter.
#include <vector>

#include "engine/base/Lifetime.h"
#include "game/core/components/AnimatorParameter.h"

namespace Quorvin {

struct AnimatorHelper {
    // PushToAnimator on every animator of the list, in order; gone animators are skipped.
    static void AnimatorsSet(const std::vector<engine::Animator*>& animators,
                             const AnimatorUtills::AnimatorParameter& parameter);
    static void AnimatorsSet(const std::vector<engine::Ref<engine::Animator>>& animators,
                             const AnimatorUtills::AnimatorParameter& parameter);
    // Whether one of the animator's parameters has that name hash (Animator::StringToHash).
    static bool HasParameter(const engine::Animator* animator, int nameHash);
};

}  // namespace Quorvin
