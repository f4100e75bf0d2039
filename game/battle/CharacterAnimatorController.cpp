#include "game/battle/CharacterAnimatorController.h"

namespace Quorvin {

void CharacterAnimatorController::SwitchAnimator(bool isEnabled) {
    _isEnabled = isEnabled;
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(isEnabled);
}

}  // namespace Quorvin
