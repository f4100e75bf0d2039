#pragma once
// Declared settings of one UI tween, stored polymorphically in an element's list ("$type" names
// the settings class). Tweens run in real time by default, so UI animates at time scale 0.
#include <memory>

#include "engine/base/AnimationCurve.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/screens/tweens/IUiAnimationTween.h"

namespace Quorvin {

struct UiTweenParams {
    float Delay = 0.0f;
    bool IsUnscaled = true;
    engine::Ease Ease = engine::Ease::Unset;
    const engine::AnimationCurve* Curve = nullptr;  // the ease when Ease is custom

    void ApplyTo(engine::Tween& tween) const;
};

class UiTweenSettings {
public:
    virtual ~UiTweenSettings() = default;

    float Duration = 0.3f;  // seconds
    float Delay = 0.0f;     // seconds before the tween starts
    // Ease number (0 unset ... 37 custom: Curve).
    engine::Ease Ease = engine::Ease::Unset;
    engine::AnimationCurve Curve;
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;
    bool IsUnscaled = true;

    // The tween object of these settings animating `target` (nullptr when it cannot).
    virtual std::unique_ptr<IUiAnimationTween> TweenImplementation(engine::GameObject* target) const = 0;
    UiTweenParams GetTweenParams() const { return {Delay, IsUnscaled, Ease, &Curve}; }
    virtual void Validate(engine::GameObject* /*target*/) {}

    virtual void Serialize(engine::Archive& ar);
};

}  // namespace Quorvin
