/*
 * Plays a list of elements as one show or hide by handing its info to DynamicUiUtils. Create
 * prepares the elements and refreshes Duration; the animate calls don't depend on it, since each
 * element sets itself up when needed.
 */
#include "game/core/screens/tweens/DynamicUiElementsSequence.h"

#include "engine/object/GameObject.h"

namespace Quorvin {

void DynamicUiElementsSequence::Create() {
    // Setup goes first because FullDuration is 0 until an element is set up. Two elements of 0.3 s
    // with delays of 0 and 0.1 then give 0.7 s.
    DynamicUiUtils::Setup(_sequenceInfo.ElementInfos);
    _duration = 0.0f;
    for (const auto& info : _sequenceInfo.ElementInfos)
        if (const DynamicUiElement* element = info.AnimationTween.Get())
            _duration += element->FullDuration() + info.Delay;
}

void DynamicUiElementsSequence::ForceSetTargetValue(AnimationTargetValueType type) {
    DynamicUiUtils::ForceSetTargetValue(_sequenceInfo, type);
}

engine::Sequence DynamicUiElementsSequence::AnimateShow(std::function<void()> callback) {
    return DynamicUiUtils::Animate(_sequenceInfo, AnimationTargetValueType::Target, std::move(callback));
}

engine::Sequence DynamicUiElementsSequence::AnimateHide(std::function<void()> callback) {
    return DynamicUiUtils::Animate(_sequenceInfo, AnimationTargetValueType::Start, std::move(callback));
}

void DynamicUiElementsSequence::Close() {
    DynamicUiUtils::Hide(_sequenceInfo.ElementInfos);
}

void DynamicUiElementsSequence::FindAllDynamicElements() {
    // The old entries are dropped with their delays and order types, and Duration stays as it was
    // until Create runs.
    _sequenceInfo.ElementInfos.clear();
    for (DynamicUiElement* element : GetGameObject()->GetComponentsInChildren<DynamicUiElement>(true))
        _sequenceInfo.ElementInfos.push_back({element, 0.0f, TweenSequenceType::Parallel});
}

}  // namespace Quorvin
