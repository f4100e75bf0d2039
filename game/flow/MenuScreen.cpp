#include "game/flow/MenuScreen.h"

#include "engine/object/Transform.h"
#include "game/flow/LocalGameStateManager.h"

namespace Quorvin {

void MenuScreen::Create() {
    ScreenBase::Create();
    engine::GameObject* rig = _previewRoot.Get();
    if (!rig) return;
    rig->GetTransform()->SetParent(nullptr, false);
    // The character is a template nested in the rig: found there unless named.
    if (!_characterVisual) _characterVisual = rig->GetComponentInChildren<Skins::PlayerCharacterVisual>(true);
}

void MenuScreen::Show() {
    ScreenBase::Show();
    if (engine::GameObject* rig = _previewRoot.Get()) rig->SetActive(true);
    Skins::PlayerCharacterVisual* visual = _characterVisual.Get();
    if (!visual || _isCharacterShown) return;
    _isCharacterShown = true;
    // Placed objects of an earlier visit go first; the player strategy then dresses it.
    if (Skins::CharactersComboSkinController* combo = visual->ComboSkinController()) combo->ClearSkin();
    visual->Initialize();
}

void MenuScreen::Hide(ScreenHideRecord record) {
    ScreenBase::Hide(record);
    // The rig films only while the page is up.
    if (engine::GameObject* rig = _previewRoot.Get()) rig->SetActive(false);
    if (!_isCharacterShown) return;
    _isCharacterShown = false;
    if (Skins::PlayerCharacterVisual* visual = _characterVisual.Get()) visual->Dispose();
}

void MenuScreen::OnDestroy() {
    ScreenBase::OnDestroy();
    if (engine::GameObject* rig = _previewRoot.Get()) engine::Object::Destroy(rig);
}

void MenuScreen::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("_characterVisual", _characterVisual);
    ar.Field("_previewRoot", _previewRoot);
}

void MenuPlayButton::Click() {
    if (LocalGameStateManager* states = LocalGameStateManager::Local();
        states && states->GetGameState() == GameState::Menu)
        states->ShowTransition(GameState::Game);
}

}  // namespace Quorvin
