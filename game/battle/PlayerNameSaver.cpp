/*
 * Ties a text field to the stored player name while the screen is shown: Show subscribes and fills
 * the field, edits go straight to StatisticsManager, and Hide unsubscribes.
 */
#include "game/battle/PlayerNameSaver.h"

#include "engine/object/GameObject.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/locator/TextsSettings.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

void PlayerNameSaver::Awake() {
    if (!_inputField) _inputField = GetGameObject()->GetComponent<engine::ui::InputField>();
}

std::string PlayerNameSaver::DefaultName() {
    if (GameContainer* container = GameContainer::Instance())
        if (TextsSettings* texts = container->GetTextsSettings()) return texts->PlayerDefaultName;
    return "Player";
}

void PlayerNameSaver::Show() {
    engine::ui::InputField* field = _inputField.Get();
    if (!field) return;
    // A token of 0 means not subscribed, so a second Show without a Hide adds no second handler.
    if (_valueToken == 0)
        _valueToken = field->OnValueChanged().Subscribe(
            this, [this](const std::string& text) { InputFieldOnValueChanged(text); });
    const std::string name = StatisticsManager::Instance()->PlayerName();
    // Filling without notifying keeps this from coming back as an edit and being stored.
    field->SetTextWithoutNotify(name == DefaultName() ? std::string() : name);
}

void PlayerNameSaver::Hide() {
    if (_valueToken == 0) return;
    if (engine::ui::InputField* field = _inputField.Get()) field->OnValueChanged().Unsubscribe(_valueToken);
    // Cleared even when the field is gone, so the next Show can subscribe anew.
    _valueToken = 0;
}

void PlayerNameSaver::InputFieldOnValueChanged(const std::string& text) {
    StatisticsManager::Instance()->SetPlayerName(text.empty() ? DefaultName() : text);
}

}  // namespace Quorvin
