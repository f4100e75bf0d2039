/*
 * Scales a transform evenly between two numbers, either by a tween or at once. The tween object is
 * tied to the transform the target had when it was built.
 */
#include "game/core/screens/tweens/ScaleUiTweenSettings.h"

#include "engine/tween/TransformTweens.h"

namespace Quorvin {

std::unique_ptr<IUiAnimationTween> ScaleUiTweenSettings::TweenImplementation(
    engine::GameObject* target) const {
    return std::make_unique<ScaleUiAnimationTween>(*this, target ? target->GetTransform() : nullptr);
}

void ScaleUiTweenSettings::Serialize(engine::Archive& ar) {
    UiTweenSettings::Serialize(ar);
    ar.Field("StartValue", StartValue, 0.0f);
    ar.Field("EndValue", EndValue, 1.0f);
}

engine::Tween ScaleUiAnimationTween::Animate(AnimationTargetValueType type) {
    engine::Transform* t = _transform.Get();
    // A missing transform gives a tween that changes nothing but lasts Duration, so a sequence
    // still has an entry to place.
    if (!t) return engine::Tweens::Float(0.0f, 0.0f, _settings.Duration, [](float) {});
    engine::Tween tween = engine::TransformTweens::Scale(t, Value(type), _settings.Duration);
    _settings.GetTweenParams().ApplyTo(tween);
    return tween;
}

void ScaleUiAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    if (engine::Transform* t = _transform.Get()) t->SetLocalScale(engine::Vector3(Value(type)));
}

}  // namespace Quorvin
