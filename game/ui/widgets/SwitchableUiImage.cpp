/*
 * Initialize supplies the two delegates, Show draws the current state and starts listening, and
 * Hide stops it. The state itself is never stored here: every look comes from asking the delegate.
 */
#include "game/ui/widgets/SwitchableUiImage.h"

namespace Quorvin {

void SwitchableUiImage::Initialize(std::function<void()> clickCallback, IsActive activeDelegate) {
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

void SwitchableUiImage::Show() {
    Refresh();
    // A non-zero token means a handler is attached, so a second Show only redraws.
    if (_clickToken != 0) return;
    engine::ui::Button* button = _button.Get();
    if (!button) return;
    _listened = button;
    _clickToken = button->OnClick().Subscribe(this, [this] { OnClick(); });
}

void SwitchableUiImage::Hide() {
    // Uses the button that was subscribed to, which may no longer be the one in `_button`.
    if (engine::ui::Button* button = _listened.Get()) button->OnClick().Unsubscribe(_clickToken);
    _listened.Reset();
    _clickToken = 0;
}

void SwitchableUiImage::OnClick() {
    // A copy: the callback may re-initialize this toggle.
    if (std::function<void()> callback = _clickCallback) callback();
    // Asked after the callback, so the look shows the state the click produced.
    Refresh();
}

void SwitchableUiImage::Refresh() {
    // The bool overload is virtual, so a derived label is updated from here too.
    if (_activeDelegate) Refresh(_activeDelegate());
}

void SwitchableUiImage::Refresh(bool isActive) {
    if (SwitchableUiElementBase* element = _switchableUiElement.Get()) element->SwitchActivity(isActive);
}

void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    if (engine::ui::Text* text = _text.Get()) {
        text->SetText(isActive ? _enabledText : _disabledText);
        text->SetColor(isActive ? _enabledColor : _disabledColor);
    }
}

}  // namespace Quorvin
