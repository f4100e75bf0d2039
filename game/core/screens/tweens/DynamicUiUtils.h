#pragma once
// Several dynamic elements played as one sequence in show or hide order: each element first
// jumps to the opposite value, then its own sequence is placed by its info's SequenceType with
// the info's Delay plus the common delay (added to every element).
#include <functional>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/tween/Tween.h"
#include "game/core/screens/tweens/DynamicUiElement.h"

namespace Quorvin {

struct DynamicUiElementInfo {
    engine::Ref<DynamicUiElement> AnimationTween;
    float Delay = 0.0f;
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;

    void Serialize(engine::Archive& ar) {
        ar.Field("AnimationTween", AnimationTween);
        ar.Field("Delay", Delay, 0.0f);
        ar.Field("SequenceType", SequenceType, TweenSequenceType::Parallel);
    }
};

struct DynamicUiSequenceInfo {
    float CommonDelay = 0.0f;
    std::vector<DynamicUiElementInfo> ElementInfos;

    void Serialize(engine::Archive& ar) {
        ar.Field("CommonDelay", CommonDelay, 0.0f);
        ar.Field("ElementInfos", ElementInfos);
    }
};

struct DynamicUiUtils {
    static void Setup(const std::vector<DynamicUiElementInfo>& infos);
    static engine::Sequence Animate(const DynamicUiSequenceInfo& info, AnimationTargetValueType type,
                                    std::function<void()> callback = nullptr);
    static engine::Sequence Animate(const std::vector<DynamicUiElementInfo>& infos,
                                    AnimationTargetValueType type, float commonDelay,
                                    std::function<void()> callback = nullptr);
    static void ForceSetTargetValue(const DynamicUiSequenceInfo& info, AnimationTargetValueType type);
    static void Hide(const std::vector<DynamicUiElementInfo>& infos);
};

}  // namespace Quorvin
