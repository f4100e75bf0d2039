/*
 * Puts clips into a fighter's override controller and switches or paces its animator. Clip changes
 * go to the override controller while speed and on/off go to the animator, so either may be
 * missing without stopping the other. The override controller is not serialized, so code has to
 * assign it before a clip can take effect.
 */
#include "game/battle/CharacterAnimatorController.h"

#include "game/battle/CharacterAttackController.h"

namespace Quorvin {

int CharacterAnimatorController::SpeedAnimation() {
    static const int hash = engine::Animator::StringToHash("SpeedAnimation");
    return hash;
}

void CharacterAnimatorController::SwitchAvailability(bool isEnabled) {
    // Recorded even without an animator, so IsAnimatorEnabled reports the last request.
    _isEnabled = isEnabled;
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(isEnabled);
}

void CharacterAnimatorController::SetClip(const std::string& slot, std::shared_ptr<const engine::AnimationClip> clip) {
    if (!_overrideController) return;  // nothing to put the clip into
    _overrideController->SetClip(slot, std::move(clip));
}

void CharacterAnimatorController::SetAnimationSpeed(float speed) {
    engine::Animator* animator = _animator.Get();
    if (animator && animator->HasParameter(SpeedAnimation())) animator->SetFloat(SpeedAnimation(), speed);
}

void CharacterAnimatorController::SetDanceAnimation() {
    if (!_winDanceAnimation) return;
    SetAnimation(_winDanceAnimation);
    // Replaces whatever speed an earlier attack left behind.
    SetAnimationSpeed(1.0f);
    SwitchAvailability(true);
}

void CharacterAnimatorController::Serialize(engine::Archive& ar) {
    ar.Field("_animator", _animator);
    ar.Field("_animationHandler", _animationHandler);
    ar.Field("_winDanceAnimation", _winDanceAnimation, std::shared_ptr<const engine::AnimationClip>());
}

}  // namespace Quorvin
