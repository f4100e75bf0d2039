/*
 * Connects screen parts to GameStateManager in both directions. The button turns a click into
 * SetGameState, while the controller collects the elements below it in Create and passes them each
 * state change between Show and Hide. The first state it applies also starts the warm-up of the
 * elements that came out inactive.
 */
#include "game/core/ui/GameStateUi.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "game/core/services/DelayManager.h"
#include "game/core/states/GameStateManager.h"

namespace Quorvin {

void ChangeGameStateButton::Show() {
    engine::ui::Button* button = _button.Get();
    // The flag keeps one click subscription however often Show is called.
    if (!button || _listening) return;
    button->OnClick().Subscribe(this, &ChangeGameStateButton::OnClick);
    _listening = true;
}

void ChangeGameStateButton::Hide() {
    if (engine::ui::Button* button = _button.Get(); button && _listening)
        button->OnClick().Unsubscribe(this, &ChangeGameStateButton::OnClick);
    _listening = false;
}

void ChangeGameStateButton::OnClick() {
    if (GameStateManager* states = GameStateManager::Instance()) states->SetGameState(_switchState);
}

// --- elements -------------------------------------------------------------------------------

void GameStateSwitchableUiElement::ApplyNewState(GameState state) {
    _isActive = std::find(_activeStates.begin(), _activeStates.end(), state) != _activeStates.end();
    // During warm-up only the wanted activity is recorded; the delayed callback applies it.
    if (_isInitialized) SwitchActivity(_isActive);
}

// The original position is captured before the move, for example (3, 2, 0) goes to (100003, 2, 0),
// and is restored a frame later.
void GameStateSwitchableUiElement::CreateInitialize() {
    _isInitialized = false;
    engine::Transform* t = GetTransform();
    const engine::Vector3 place = t->Position();
    t->SetPosition(place + engine::Vector3(1.0f, 0.0f, 0.0f) * WarmUpOffset);
    GetGameObject()->SetActive(true);
    DelayManager::Instance()->ExecuteInOneFrame(
        [this, place] {
            // The latest _isActive is used, so a state change during the warm-up frame is
            // respected. Switching comes before the move back, so an element that stays inactive
            // is already off when it returns to its place.
            _isInitialized = true;
            SwitchActivity(_isActive);
            GetTransform()->SetPosition(place);
        },
        this);
}

void GameStateSwitchableUiElement::SwitchActivity(bool isActive) {
    GetGameObject()->SetActive(isActive);
}

// --- controller -----------------------------------------------------------------------------

void GameStateSwitchableController::Create() {
    _switchableUiElements.clear();
    std::vector<GameStateSwitchableUiElement*> found =
        GetGameObject()->GetComponentsInChildren<GameStateSwitchableUiElement>(false);
    for (GameStateSwitchableUiElement* e : found)
        _switchableUiElements.emplace_back(e);
}

void GameStateSwitchableController::Show() {
    GameStateManager* states = GameStateManager::Instance();
    if (!states) return;
    if (!_subscribed) {
        states->OnGameStateChanged.Subscribe(this, &GameStateSwitchableController::ApplyState);
        _subscribed = true;
    }
    // The event reports later changes only, so the current state is applied by hand.
    ApplyState(states->GetGameState());
}

void GameStateSwitchableController::Hide() {
    if (_subscribed && GameStateManager::HasInstance())
        if (GameStateManager* states = GameStateManager::Instance())
            states->OnGameStateChanged.Unsubscribe(this, &GameStateSwitchableController::ApplyState);
    _subscribed = false;
}

void GameStateSwitchableController::ApplyState(GameState state) {
    // Every element gets the state first, because the warm-up pass below chooses by IsActive.
    for (const auto& e : _switchableUiElements)
        if (GameStateSwitchableUiElement* element = e.Get()) element->ApplyNewState(state);
    if (_isStatesInitialized) return;
    // Set once and not reset by Hide, so showing the screen again does not repeat the warm-up.
    _isStatesInitialized = true;
    for (const auto& e : _switchableUiElements)
        if (GameStateSwitchableUiElement* element = e.Get(); element && !element->IsActive())
            element->CreateInitialize();
}

}  // namespace Quorvin
