/*
 * Builds one outer sequence out of the sequences of several elements, and applies setup, jumps and
 * hiding across a whole list. An info whose element reference is empty is skipped throughout.
 * Infos of type None are left out of Animate only; the other calls still reach their elements.
 */
#include "game/core/screens/tweens/DynamicUiUtils.h"

#include "engine/tween/Tweens.h"

namespace Quorvin {

void DynamicUiUtils::Setup(const std::vector<DynamicUiElementInfo>& infos) {
    for (const auto& info : infos)
        if (DynamicUiElement* element = info.AnimationTween.Get()) element->Setup();
}

engine::Sequence DynamicUiUtils::Animate(const DynamicUiSequenceInfo& info, AnimationTargetValueType type,
                                         std::function<void()> callback) {
    return Animate(info.ElementInfos, type, info.CommonDelay, std::move(callback));
}

engine::Sequence DynamicUiUtils::Animate(const std::vector<DynamicUiElementInfo>& infos,
                                         AnimationTargetValueType type, float commonDelay,
                                         std::function<void()> callback) {
    const AnimationTargetValueType opposite = type == AnimationTargetValueType::Target
                                                  ? AnimationTargetValueType::Start
                                                  : AnimationTargetValueType::Target;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    for (const auto& info : infos) {
        DynamicUiElement* element = info.AnimationTween.Get();
        if (!element || info.SequenceType == TweenSequenceType::None) continue;
        // Completes the element's earlier run and jumps before the new tween is built, so a show
        // that interrupts a hide halfway still begins at the start value.
        element->ForceSetTargetValue(opposite);
        engine::Tween tween = element->Animate(type);
        // With a common delay of 0.5 and an info delay of 0.2 the element is given 0.7 s; the
        // delays of the entries inside its own sequence are separate from this.
        tween.SetDelay(info.Delay + commonDelay);
        if (info.SequenceType == TweenSequenceType::Successively)
            sequence.Append(tween);
        else
            sequence.Join(tween);
    }
    if (callback) sequence.OnComplete(std::move(callback));
    return sequence;
}

void DynamicUiUtils::ForceSetTargetValue(const DynamicUiSequenceInfo& info, AnimationTargetValueType type) {
    for (const auto& e : info.ElementInfos)
        if (DynamicUiElement* element = e.AnimationTween.Get()) element->ForceSetTargetValue(type);
}

void DynamicUiUtils::Hide(const std::vector<DynamicUiElementInfo>& infos) {
    for (const auto& e : infos)
        if (DynamicUiElement* element = e.AnimationTween.Get()) element->Hide();
}

}  // namespace Quorvin
