#pragma once
// A control element that grows from _startValue to _endValue when it shows (after a real-time
// delay, longer by _additionalShowDelay when its wait elements had all shown already) and
// reports that it has shown when the scale tween ends. Hiding kills the tween; a start delay
// already running still starts it.
#include "engine/base/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/core/screens/ScreenControlElementBase.h"

namespace Quorvin {

class TweenScaleScreenControlElement : public ScreenControlElementBase {
public:
    TweenScaleScreenControlElement();

    bool CanShown() const override;
    void TryFinishStartShow() override;
    void Show() override;
    void Hide() override;

    const engine::AnimationCurve& ShowCurve() const { return _showCurve; }
    void SetShowCurve(engine::AnimationCurve curve) { _showCurve = std::move(curve); }
    bool IsPlaying() const { return _isPlaying; }
    bool IsSkipWaitElements() const { return _isSkipWaitElements; }

    float _delay = 0.0f;                // real seconds
    float _additionalShowDelay = 0.0f;  // real seconds
    float _startValue = 0.0f;           // uniform scale
    float _endValue = 1.0f;             // uniform scale
    float _showDuration = 0.3f;         // seconds
    bool _shouldIgnoreTimeScale = true;

    void Serialize(engine::Archive& ar);

private:
    void StartTween();

    engine::AnimationCurve _showCurve;
    engine::Tween _tweener;
    bool _isSkipWaitElements = false;
    bool _isPlaying = false;
};

}  // namespace Quorvin
