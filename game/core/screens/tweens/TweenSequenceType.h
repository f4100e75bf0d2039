#pragma once
// How a UI tween is placed in its sequence, and which of its two values it heads for.
#include <span>

#include "engine/data/EnumNames.h"

namespace Quorvin {

// Parallel: starts together with the entry placed just before it; Successively: after everything
// placed so far; None: left out.
enum class TweenSequenceType : int { None = 0, Parallel = 1, Successively = 2 };

// Any value other than Start means the target value.
enum class AnimationTargetValueType : int { None = 0, Target = 1, Start = 2 };

inline std::span<const engine::EnumName<TweenSequenceType>> EnumNames(TweenSequenceType) {
    static constexpr engine::EnumName<TweenSequenceType> names[] = {
        {TweenSequenceType::None, "None"},
        {TweenSequenceType::Parallel, "Parallel"},
        {TweenSequenceType::Successively, "Successively"}};
    return names;
}

inline std::span<const engine::EnumName<AnimationTargetValueType>> EnumNames(AnimationTargetValueType) {
    static constexpr engine::EnumName<AnimationTargetValueType> names[] = {
        {AnimationTargetValueType::None, "None"},
        {AnimationTargetValueType::Target, "Target"},
        {AnimationTargetValueType::Start, "Start"}};
    return names;
}

inline bool IsStart(AnimationTargetValueType type) {
    return type == AnimationTargetValueType::Start;
}

}  // namespace Quorvin
