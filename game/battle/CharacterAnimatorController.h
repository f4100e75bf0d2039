#pragma once
// The animator wrapper of a fighter: on from its set-up, switched off when the match starts so
// the physical body takes over. Attack and dance clips go into the override slot "Attack" of an
// override controller; without one (templates set none) those calls change nothing.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CharacterAnimationHandler;

class CharacterAnimatorController : public engine::MonoBehaviour {
public:
    static constexpr const char* AnimationName = "Attack";
    // The animator float parameter "SpeedAnimation".
    static int SpeedAnimation();

    void Initialize() { SwitchAvailability(true); }
    void StartMatch() { SwitchAvailability(false); }
    void Dispose() {}
    void SwitchAvailability(bool isEnabled);
    // The same switch under the name the battle code calls.
    void SwitchAnimator(bool isEnabled) { SwitchAvailability(isEnabled); }
    bool IsAnimatorEnabled() const { return _isEnabled; }

    void SetAnimation(std::shared_ptr<const engine::AnimationClip> clip) { SetClip(AnimationName, std::move(clip)); }
    void SetClip(const std::string& slot, std::shared_ptr<const engine::AnimationClip> clip);
    void SetAnimationSpeed(float speed);
    // With a win dance set: the dance in the "Attack" slot at speed 1, the animator on.
    void SetDanceAnimation();

    CharacterAnimationHandler* AnimationHandler() const { return _animationHandler.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterAnimationHandler> _animationHandler;
    std::shared_ptr<const engine::AnimationClip> _winDanceAnimation;
    std::shared_ptr<engine::AnimatorOverrideController> _overrideController;

private:
    bool _isEnabled = false;
};

}  // namespace Quorvin
