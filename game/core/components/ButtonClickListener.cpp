/*
 * Subscribes on enable, unsubscribes on disable, and forwards each click to the event bus as a
 * key.
 */
#include "game/core/components/ButtonClickListener.h"

#include "game/core/services/EventsManager.h"

namespace Quorvin {

void ButtonClickListener::OnEnable() {
    engine::ui::Button* button = _button.Get();
    if (!button) return;
    // _button is public and may change while enabled; the token belongs to this button.
    _listened = button;
    _token = button->OnClick().Subscribe(this, [this] { OnClick(); });
}

void ButtonClickListener::OnDisable() {
    if (engine::ui::Button* button = _listened.Get()) button->OnClick().Unsubscribe(_token);
    _listened.Reset();
    _token = 0;
}

void ButtonClickListener::OnClick() {
    EventsManager::Instance()->Send(_key, {});
}

}  // namespace Quorvin
