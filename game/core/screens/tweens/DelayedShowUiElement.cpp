/*
 * Keeps a canvas group invisible for a delay and then fades it in. Show starts ChangeVisibility,
 * which sets the starting state, waits, and then runs the fade. Both stages are kept in
 * _showTweener, so one Kill stops whichever is running.
 */
#include "game/core/screens/tweens/DelayedShowUiElement.h"

#include "engine/tween/Tweens.h"

namespace Quorvin {

void DelayedShowUiElement::Show() {
    if (!_isAutomaticControl) return;
    _showTweener.Kill();
    ChangeVisibility(true, _delayToShowButton, _durationToShowButton);
}

// Only stops the delay or the fade; the group keeps the alpha and interactivity it has at that
// moment.
void DelayedShowUiElement::Hide() {
    _showTweener.Kill();
}

void DelayedShowUiElement::ChangeVisibility(bool isVisible, float delay, float duration) {
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // During the delay the group has the opposite of the requested state. Interactivity switches
    // when the fade starts, not when it ends.
    group->SetInteractable(!isVisible);
    group->SetAlpha(isVisible ? 0.0f : 1.0f);
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    _showTweener = engine::Tweens::DelayedCall(
        delay,
        [this, ref, isVisible, duration] {
            engine::ui::CanvasGroup* g = ref.Get();
            if (!g) return;
            g->SetInteractable(isVisible);
            // The target is the opposite end of the current alpha: from 0 it fades to 1, and from
            // 1 to 0.
            const float to = 1.0f - g->Alpha();
            _showTweener = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                     [ref](float a) {
                                                         if (ref) ref->SetAlpha(a);
                                                     },
                                                     to, duration)
                               .SetUpdate(true)
                               .SetLink(g)
                               .SetLink(this);
        },
        true);
    _showTweener.SetLink(this);
}

void DelayedShowUiElement::Serialize(engine::Archive& ar) {
    ar.Field("_isAutomaticControl", _isAutomaticControl, true);
    ar.Field("_delayToShowButton", _delayToShowButton, 1.0f);
    ar.Field("_durationToShowButton", _durationToShowButton, 0.3f);
    ar.Field("_canvasGroup", _canvasGroup);
}

}  // namespace Quorvin
