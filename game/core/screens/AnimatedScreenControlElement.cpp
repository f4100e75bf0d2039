/*
 * Delays the base element's show and hide so that animator triggers can play around them. Both run
 * as unscaled-time delays held by DelayManager, and starting either one first cancels whatever is
 * still scheduled, so the latest request wins. The element reports to those waiting for it only
 * after the show delay ends.
 */
#include "game/core/screens/AnimatedScreenControlElement.h"

namespace Quorvin {

void AnimatedScreenControlElement::TryFinishStartShow() {
    if (_waitTargetCount == 0) {
        // It had elements to wait for, but none needed awaiting.
        _isSkipWaitElements = !_waitElements.empty();
        Show();
    } else {
        _isSkipWaitElements = false;
    }
}

void AnimatedScreenControlElement::StopDelays() {
    DelayManager* delays = DelayManager::Instance();
    if (!delays) return;
    delays->StopExecuter(_showCoroutine);
    delays->StopExecuter(_hideCoroutine);
    _showCoroutine = {};
    _hideCoroutine = {};
}

void AnimatedScreenControlElement::Show() {
    StopDelays();
    // With _showDelay 0.5 and _additionalShowDelay 0.2, an element whose listed wait elements
    // needed no awaiting shows after 0.7 seconds; one that really waited, or lists none, shows
    // after 0.5.
    const float delay = _showDelay + (_isSkipWaitElements ? _additionalShowDelay : 0.0f);
    _showCoroutine = DelayManager::Instance()->ExecuteInTimeUnscaled(
        delay,
        [this] {
            FinishShow();
            ScreenControlElementBase::Show();
        },
        this);
}

void AnimatedScreenControlElement::FinishShow() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Show");
}

void AnimatedScreenControlElement::Hide() {
    StopDelays();
    _hideCoroutine = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _hideStartDelay,
        [this] {
            if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Hide");
            // Reusing _hideCoroutine lets a Show during the hide animation cancel this second
            // stage too, before the base Hide makes the element transparent.
            _hideCoroutine = DelayManager::Instance()->ExecuteInTimeUnscaled(
                _hideDuration, [this] { ScreenControlElementBase::Hide(); }, this);
        },
        this);
}

void AnimatedScreenControlElement::Serialize(engine::Archive& ar) {
    ScreenControlElementBase::Serialize(ar);
    ar.Field("_showDelay", _showDelay, 0.0f);
    ar.Field("_additionalShowDelay", _additionalShowDelay, 0.0f);
    ar.Field("_animator", _animator);
    ar.Field("_hideStartDelay", _hideStartDelay, 0.0f);
    ar.Field("_hideDuration", _hideDuration, 0.0f);
}

}  // namespace Quorvin
