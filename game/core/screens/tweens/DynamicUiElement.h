#pragma once
// An element that plays its list of UI tween settings as one sequence towards their target
// values (show) or start values (hide). Each entry is placed by its SequenceType: Successively
// after everything placed so far, Parallel together with the entry placed just before it, None
// left out; its own Delay is added to its place. Animating again first completes the previous
// run at once (its completion event included).
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/screens/tweens/IUiAnimationTween.h"
#include "game/core/screens/tweens/UiTweenSettings.h"

namespace Quorvin {

class DynamicUiElement : public engine::MonoBehaviour, public IUiAnimationTween {
public:
    engine::Event<DynamicUiElement*> OnSequenceCompleteEvent;

    std::vector<std::unique_ptr<UiTweenSettings>>& AnimationsSettings() { return _animationsSettings; }
    bool IsShowGizmos() const { return _isShowGizmos; }
    engine::GameObject* TargetObject() const { return GetGameObject(); }
    TweenSequenceType SequenceType() const override { return TweenSequenceType::None; }
    float FullDuration() const { return _fullDuration; }
    bool IsSetUp() const { return _isSetUp; }
    const engine::Tween& TweensSequence() const { return _tweensSequence; }

    // Builds the tween objects once (Animate and ForceSetTargetValue build them when needed).
    void Setup();
    engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    engine::Tween StartAnimation(AnimationTargetValueType start, AnimationTargetValueType target);
    // Ends a running sequence at its end values.
    void Hide();

    void Serialize(engine::Archive& ar);

private:
    void CompleteRunning();

    std::vector<std::unique_ptr<UiTweenSettings>> _animationsSettings;
    bool _isShowGizmos = true;
    std::vector<std::unique_ptr<IUiAnimationTween>> _animationTweens;
    engine::Tween _tweensSequence;
    float _fullDuration = 0.0f;
    bool _isSetUp = false;
};

}  // namespace Quorvin
