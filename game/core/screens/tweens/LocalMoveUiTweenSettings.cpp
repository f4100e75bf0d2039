/*
 * Moves a transform between a start offset and its resting place. The resting place is read in the
 * constructor and not again, so the transform has to stand at its final position when the tween
 * object is built.
 */
#include "game/core/screens/tweens/LocalMoveUiTweenSettings.h"

#include "engine/tween/TransformTweens.h"

namespace Quorvin {

std::unique_ptr<IUiAnimationTween> LocalMoveUiTweenSettings::TweenImplementation(
    engine::GameObject* target) const {
    return std::make_unique<LocalMoveUiAnimationTween>(*this, target ? target->GetTransform() : nullptr);
}

void LocalMoveUiTweenSettings::Serialize(engine::Archive& ar) {
    UiTweenSettings::Serialize(ar);
    ar.Field("StartValue", StartValue);
}

LocalMoveUiAnimationTween::LocalMoveUiAnimationTween(const LocalMoveUiTweenSettings& settings,
                                                     engine::Transform* transform)
    : _settings(settings), _transform(transform) {
    if (transform) _targetValue = transform->LocalPosition();
}

engine::Vector3 LocalMoveUiAnimationTween::Value(AnimationTargetValueType type) const {
    // Only x and y come from the settings. With StartValue (0, -50) and a captured position of
    // (10, 20, 5) the start is (0, -50, 5).
    if (IsStart(type)) return engine::Vector3(_settings.StartValue.x, _settings.StartValue.y, _targetValue.z);
    return _targetValue;
}

engine::Tween LocalMoveUiAnimationTween::Animate(AnimationTargetValueType type) {
    engine::Transform* t = _transform.Get();
    // Without a transform an idle tween of the same Duration is returned, so the caller still has
    // something to place.
    if (!t) return engine::Tweens::Float(0.0f, 0.0f, _settings.Duration, [](float) {});
    engine::Tween tween = engine::TransformTweens::LocalMove(t, Value(type), _settings.Duration);
    _settings.GetTweenParams().ApplyTo(tween);
    return tween;
}

void LocalMoveUiAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    if (engine::Transform* t = _transform.Get()) t->SetLocalPosition(Value(type));
}

}  // namespace Quorvin
