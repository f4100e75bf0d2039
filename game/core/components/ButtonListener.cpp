/*
 * Forwards pointer callbacks to events, with lost focus counted as a release.
 */
#include "game/core/components/ButtonListener.h"

namespace Quorvin {

void ButtonListener::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
    if (EventPointerDown.HasSubscribers()) EventPointerDown.Raise();
}

void ButtonListener::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
    if (EventPointerUp.HasSubscribers()) EventPointerUp.Raise();
}

void ButtonListener::OnPointerClick(engine::ui::PointerEventData& /*data*/) {
    if (EventPointerClick.HasSubscribers()) EventPointerClick.Raise();
}

void ButtonListener::OnApplicationFocus(bool focused) {
    // No press is tracked, so subscribers must accept a release without a preceding down, or two
    // in a row.
    if (!focused && EventPointerUp.HasSubscribers()) EventPointerUp.Raise();
}

}  // namespace Quorvin
