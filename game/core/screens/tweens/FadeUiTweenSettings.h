#pragma once
// A fade of the target's canvas group alpha between StartValue and EndValue. The group is taken
// when the tween object is built (one is added when the target has none). Forcing a value also
// makes the group interactable exactly at the target value.
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/tweens/UiTweenSettings.h"

namespace Quorvin {

class FadeUiTweenSettings : public UiTweenSettings {
public:
    float StartValue = 0.0f;
    float EndValue = 1.0f;

    std::unique_ptr<IUiAnimationTween> TweenImplementation(engine::GameObject* target) const override;
    void Validate(engine::GameObject* target) override;
    void Serialize(engine::Archive& ar) override;
};

class FadeUiAnimationTween : public IUiAnimationTween {
public:
    FadeUiAnimationTween(const FadeUiTweenSettings& settings, engine::ui::CanvasGroup* group);

    engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    TweenSequenceType SequenceType() const override { return _settings.SequenceType; }

private:
    float Value(AnimationTargetValueType type) const {
        return IsStart(type) ? _settings.StartValue : _settings.EndValue;
    }
    const FadeUiTweenSettings& _settings;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Quorvin
