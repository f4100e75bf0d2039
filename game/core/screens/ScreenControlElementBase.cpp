/*
 * Chains the appearance of page elements through one-shot OnShown events. TryShow makes the
 * element transparent, subscribes to the wait elements still to appear and goes on to Show if
 * there are none; otherwise the last report calls Show. _waitTargetCount holds the reports
 * outstanding, and a new TryShow starts it afresh.
 */
#include "game/core/screens/ScreenControlElementBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace Quorvin {

bool ScreenControlElementBase::CanShow() const {
    const engine::GameObject* object = GetGameObject();
    return object && object->ActiveInHierarchy() && _isActive;
}

void ScreenControlElementBase::ForceSwitchAvailability(bool isAvailable) {
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetInteractable(isAvailable);
    group->SetAlpha(isAvailable ? 1.0f : 0.0f);
}

void ScreenControlElementBase::TryShow() {
    ForceSwitchAvailability(false);
    UnsubscribeWaitElements();
    _waitTargetCount = 0;
    for (const auto& ref : _waitElements) {
        ScreenControlElementBase* element = ref.Get();
        // Waiting for an element that has already shown or cannot show could block this one for
        // good. Of three wait elements, one shown and one inactive, only the third is counted.
        if (!element || element == this || element->IsShowed() || !element->CanShow()) continue;
        ++_waitTargetCount;
        const engine::EventToken token =
            element->OnShown.Subscribe(this, [this](ScreenControlElementBase* e) { OnWaitElementShown(e); });
        _waitSubscriptions.push_back({ref, token});
    }
    TryFinishStartShow();
}

void ScreenControlElementBase::TryFinishStartShow() {
    if (_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::OnWaitElementShown(ScreenControlElementBase* element) {
    // The one-shot raise has already dropped this subscription; forget its token.
    auto it = std::find_if(_waitSubscriptions.begin(), _waitSubscriptions.end(),
                           [element](const WaitSubscription& s) { return s.element.Get() == element; });
    if (it != _waitSubscriptions.end()) _waitSubscriptions.erase(it);
    if (_waitTargetCount <= 0) return;
    // Show is called directly, not through TryFinishStartShow, so a subclass's handling of the
    // nothing-to-await case is not run.
    if (--_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::Show() {
    // Checked again because the element may have been deactivated while it waited.
    if (!CanShow()) return;
    ForceSwitchAvailability(true);
    TryInvokeShowEvent();
}

void ScreenControlElementBase::TryInvokeShowEvent() {
    if (!CanShown()) return;
    // Set before the raise, so handlers already see the element as shown.
    _isShowed = true;
    OnShown.RaiseAndClear(this);
}

void ScreenControlElementBase::Hide() {
    _isShowed = false;
    ForceSwitchAvailability(false);
    // Without this, a late report could show the element again after it was hidden.
    UnsubscribeWaitElements();
}

void ScreenControlElementBase::UnsubscribeWaitElements() {
    for (const WaitSubscription& s : _waitSubscriptions)
        if (ScreenControlElementBase* element = s.element.Get()) element->OnShown.Unsubscribe(s.token);
    _waitSubscriptions.clear();
}

void ScreenControlElementBase::Serialize(engine::Archive& ar) {
    ar.Field("_canvasGroup", _canvasGroup);
    ar.Field("_waitElements", _waitElements);
}

}  // namespace Quorvin
