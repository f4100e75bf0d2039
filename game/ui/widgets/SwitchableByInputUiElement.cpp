/*
 * Show attaches two pointer handlers to the input reader and sets the starting visibility; from
 * then on a press hides the root and a lift arms a timer that shows it. Hide and OnDestroy both
 * detach the handlers and cancel the timer, so nothing pending can show the root afterwards.
 */
#include "game/ui/widgets/SwitchableByInputUiElement.h"

namespace Quorvin {

void SwitchableByInputUiElement::Show() {
    // Dropping earlier handlers first keeps a repeated Show from answering each touch twice.
    Unsubscribe();
    if (CommonInputReader* reader = _inputReader.Get()) {
        reader->Initialize();
        // Remembered apart from `_inputReader`, so the tokens go back to the reader that issued
        // them even if that field is reassigned.
        _subscribedReader = reader;
        _downToken = reader->OnPointerDownEvent.Subscribe(this, [this](engine::Vector2 p) { OnPointerDown(p); });
        _upToken = reader->OnPointerUpEvent.Subscribe(this, [this] { OnPointerUp(); });
    }
    SwitchActivity(_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Hide() {
    // Read before Unsubscribe, which clears the reference.
    const bool wasSubscribed = static_cast<bool>(_subscribedReader);
    Unsubscribe();
    if (wasSubscribed)
        if (CommonInputReader* reader = _inputReader.Get()) reader->Dispose();
    StopTimer();
}

void SwitchableByInputUiElement::OnDestroy() {
    Unsubscribe();
    StopTimer();
}

void SwitchableByInputUiElement::SwitchActivity(bool isActive) {
    if (engine::GameObject* root = _rootObject.Get()) root->SetActive(isActive);
}

void SwitchableByInputUiElement::OnPointerDown(engine::Vector2 /*position*/) {
    // A wait left from the previous lift would otherwise reveal the root under the new finger.
    StopTimer();
    SwitchActivity(false);
}

void SwitchableByInputUiElement::OnPointerUp() {
    StopTimer();
    if (_delayToShow <= 0.0f) return;
    // One timer is kept and restarted; it belongs to this component, so its completion never
    // outlives it.
    if (!_delayTimer || _delayTimer->EndValue() != _delayToShow)
        _delayTimer = std::make_unique<CustomUpdate::Timer>(_delayToShow);
    _completeToken = _delayTimer->AddOnComplete([this] {
        _completeToken = 0;
        SwitchActivity(true);
    });
    _delayTimer->Start();
}

void SwitchableByInputUiElement::StopTimer() {
    if (!_delayTimer) return;
    _delayTimer->Stop();
    if (_completeToken != 0) _delayTimer->RemoveOnComplete(_completeToken);
    _completeToken = 0;
}

void SwitchableByInputUiElement::Unsubscribe() {
    if (CommonInputReader* reader = _subscribedReader.Get()) {
        reader->OnPointerDownEvent.Unsubscribe(_downToken);
        reader->OnPointerUpEvent.Unsubscribe(_upToken);
    }
    _subscribedReader.Reset();
    _downToken = _upToken = 0;
}

}  // namespace Quorvin
