#pragma once
// The animator wrapper of a fighter: on from its set-up, switched off when the match starts so
// the physical body takes over.
#include "engine/animation/Animator.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CharacterAnimatorController : public engine::MonoBehaviour {
public:
    void Initialize() { SwitchAnimator(true); }
    void SwitchAnimator(bool isEnabled);
    bool IsAnimatorEnabled() const { return _isEnabled; }

    void Serialize(engine::Archive& ar) { ar.Field("_animator", _animator); }

    engine::Ref<engine::Animator> _animator;

private:
    bool _isEnabled = false;
};

}  // namespace Quorvin
