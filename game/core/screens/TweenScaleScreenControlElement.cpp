/*
 * Delays a control element's appearance and then scales it up. TryFinishStartShow calls Show once
 * no wait targets remain; Show sets the start scale and schedules StartTween, whose completion
 * releases the show event. _isPlaying spans the delay and the tween and holds CanShown false for
 * that time.
 */
#include "game/core/screens/TweenScaleScreenControlElement.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

TweenScaleScreenControlElement::TweenScaleScreenControlElement()
    : _showCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

bool TweenScaleScreenControlElement::CanShown() const {
    return CanShow() && !_isPlaying;
}

void TweenScaleScreenControlElement::TryFinishStartShow() {
    if (_waitTargetCount == 0) {
        // True only if there were wait elements and none is left to wait for. With _delay 0.2 and
        // _additionalShowDelay 0.5 the tween then starts after 0.7 seconds; an element with no
        // wait elements starts after 0.2.
        _isSkipWaitElements = !_waitElements.empty();
        Show();
    } else {
        _isSkipWaitElements = false;
    }
}

void TweenScaleScreenControlElement::Show() {
    _isPlaying = true;
    // Opaque and interactive now; the show event waits for the tween (CanShown is false).
    ScreenControlElementBase::Show();
    GetTransform()->SetLocalScale(engine::Vector3(_startValue));
    const float delay = _delay + (_isSkipWaitElements ? _additionalShowDelay : 0.0f);
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        delay, [this] { StartTween(); }, this);
}

void TweenScaleScreenControlElement::StartTween() {
    _tweener.Kill();
    _tweener = engine::TransformTweens::Scale(GetTransform(), _endValue, _showDuration)
                   .SetEase(_showCurve)
                   .SetUpdate(_shouldIgnoreTimeScale)
                   .SetLink(this)
                   .OnComplete([this] {
                       // Cleared before TryInvokeShowEvent, because CanShown is false while this
                       // flag is set.
                       _isPlaying = false;
                       TryInvokeShowEvent();
                   });
}

void TweenScaleScreenControlElement::Hide() {
    ScreenControlElementBase::Hide();
    _tweener.Kill();
}

void TweenScaleScreenControlElement::Serialize(engine::Archive& ar) {
    ScreenControlElementBase::Serialize(ar);
    ar.Field("_delay", _delay, 0.0f);
    ar.Field("_additionalShowDelay", _additionalShowDelay, 0.0f);
    ar.Field("_startValue", _startValue, 0.0f);
    ar.Field("_endValue", _endValue, 1.0f);
    ar.Field("_showCurve", _showCurve);
    ar.Field("_showDuration", _showDuration, 0.3f);
    ar.Field("_shouldIgnoreTimeScale", _shouldIgnoreTimeScale, true);
}

}  // namespace Quorvin
