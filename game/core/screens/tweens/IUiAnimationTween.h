#pragma once
// One animated UI property (or a whole element): builds a tween towards its start or target
// value for the caller to place in a sequence, or jumps there at once.
#include "engine/tween/Tween.h"
#include "game/core/screens/tweens/TweenSequenceType.h"

namespace Quorvin {

class IUiAnimationTween {
public:
    virtual ~IUiAnimationTween() = default;
    virtual engine::Tween Animate(AnimationTargetValueType type) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType type) = 0;
    virtual TweenSequenceType SequenceType() const = 0;
};

}  // namespace Quorvin
