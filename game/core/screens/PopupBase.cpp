/*
 * Ties a popup's close buttons to its visibility: showing subscribes to their clicks, hiding or
 * destruction drops the subscriptions. By default a click asks the screens manager to hide the
 * popup.
 */
#include "game/core/screens/PopupBase.h"

#include "game/core/screens/ScreensManager.h"

namespace Quorvin {

void PopupBase::Show() {
    // Read before the base Show, which enables the canvas and would make this true.
    const bool wasActive = IsActive();
    ScreenBase::Show();
    // Only a show that went ahead listens, and never twice.
    if (wasActive || !_closeListeners.empty()) return;
    for (const auto& ref : closeButtons)
        if (engine::ui::Button* button = ref.Get())
            _closeListeners.push_back(
                {ref, button->OnClick().Subscribe(this, [this] { CloseButtonClicked(); })});
}

void PopupBase::Hide(ScreenHideRecord record) {
    ScreenBase::Hide(record);
    // Removed as soon as a hide starts, so clicks during the hide animation do not ask for
    // another.
    RemoveCloseListeners();
}

void PopupBase::RemoveCloseListeners() {
    for (const Listener& l : _closeListeners)
        if (engine::ui::Button* button = l.button.Get()) button->OnClick().Unsubscribe(l.token);
    _closeListeners.clear();
}

void PopupBase::ClosePopup() {
    if (ScreensManager* manager = ScreensManager::Instance()) manager->HidePopup(this, std::nullopt);
}

void PopupBase::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("closeButtons", closeButtons);
}

}  // namespace Quorvin
