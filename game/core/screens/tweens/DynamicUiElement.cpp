/*
 * Builds the tween objects from the settings once, then strings their tweens into a fresh sequence
 * on each Animate call. The sequence is tagged with the game object, which is how a later Animate,
 * ForceSetTargetValue or Hide finds and completes it. The tween objects are reused from run to
 * run, so settings added after Setup are not picked up.
 */
#include "game/core/screens/tweens/DynamicUiElement.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorvin {

void DynamicUiElement::Setup() {
    if (_isSetUp) return;
    _isSetUp = true;
    _animationTweens.clear();
    _fullDuration = 0.0f;
    for (const auto& settings : _animationsSettings) {
        if (!settings) continue;
        if (auto tween = settings->TweenImplementation(GetGameObject()))
            _animationTweens.push_back(std::move(tween));
        // Counts each non-null setting whatever its SequenceType: 0.3 s with no delay plus 0.3 s
        // after a 0.2 s delay gives 0.8 s, even if both run in parallel.
        _fullDuration += settings->Delay + settings->Duration;
    }
}

void DynamicUiElement::CompleteRunning() {
    engine::Tweens::Kill(GetGameObject(), true);
}

engine::Tween DynamicUiElement::Animate(AnimationTargetValueType type) {
    Setup();
    // Has to come before SetTarget below, or the new sequence would be ended along with the old
    // one.
    CompleteRunning();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(GetGameObject());
    for (const auto& tween : _animationTweens) {
        switch (tween->SequenceType()) {
            case TweenSequenceType::Successively:
                sequence.Append(tween->Animate(type));
                break;
            case TweenSequenceType::Parallel:
                sequence.Join(tween->Animate(type));
                break;
            case TweenSequenceType::None:
                break;
        }
    }
    sequence.OnComplete([this] { OnSequenceCompleteEvent.Raise(this); });
    _tweensSequence = sequence;
    return sequence;
}

void DynamicUiElement::ForceSetTargetValue(AnimationTargetValueType type) {
    Setup();
    CompleteRunning();
    for (const auto& tween : _animationTweens)
        tween->ForceSetTargetValue(type);
}

engine::Tween DynamicUiElement::StartAnimation(AnimationTargetValueType start,
                                               AnimationTargetValueType target) {
    ForceSetTargetValue(start);
    return Animate(target);
}

void DynamicUiElement::Hide() {
    CompleteRunning();
}

void DynamicUiElement::Serialize(engine::Archive& ar) {
    ar.Field("_animationsSettings", _animationsSettings);
    ar.Field("_isShowGizmos", _isShowGizmos, true);
}

}  // namespace Quorvin
