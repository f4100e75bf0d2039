/*
 * Pairs the serialized scale settings with the tween object built from them. The settings hold the
 * numbers and the tween object reads them through a reference, so edits to Duration or the two
 * values show in the next Animate call.
 */
#pragma once
// A uniform local scale of the target between StartValue and EndValue.
#include "engine/object/Transform.h"
#include "game/core/screens/tweens/UiTweenSettings.h"

namespace Quorvin {

class ScaleUiTweenSettings : public UiTweenSettings {
public:
    float StartValue = 0.0f;
    float EndValue = 1.0f;

    std::unique_ptr<IUiAnimationTween> TweenImplementation(engine::GameObject* target) const override;
    void Serialize(engine::Archive& ar) override;
};

class ScaleUiAnimationTween : public IUiAnimationTween {
public:
    ScaleUiAnimationTween(const ScaleUiTweenSettings& settings, engine::Transform* transform)
        : _settings(settings), _transform(transform) {}

    engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    TweenSequenceType SequenceType() const override { return _settings.SequenceType; }

private:
    float Value(AnimationTargetValueType type) const {
        return IsStart(type) ? _settings.StartValue : _settings.EndValue;
    }
    // Not a copy: the settings have to outlive this object.
    const ScaleUiTweenSettings& _settings;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Quorvin
