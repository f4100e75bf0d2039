#pragma once
// A local move of the target between (StartValue, z) and the local position it had when the
// tween object was built (its target value).
#include "engine/base/MathTypes.h"
#include "engine/object/Transform.h"
#include "game/core/screens/tweens/UiTweenSettings.h"

namespace Quorvin {

class LocalMoveUiTweenSettings : public UiTweenSettings {
public:
    engine::Vector2 StartValue{0.0f};

    std::unique_ptr<IUiAnimationTween> TweenImplementation(engine::GameObject* target) const override;
    void Serialize(engine::Archive& ar) override;
};

class LocalMoveUiAnimationTween : public IUiAnimationTween {
public:
    LocalMoveUiAnimationTween(const LocalMoveUiTweenSettings& settings, engine::Transform* transform);

    engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    TweenSequenceType SequenceType() const override { return _settings.SequenceType; }

    engine::Vector3 TargetValue() const { return _targetValue; }

private:
    engine::Vector3 Value(AnimationTargetValueType type) const;

    const LocalMoveUiTweenSettings& _settings;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _targetValue{0.0f};
};

}  // namespace Quorvin
