#include "game/flow/MenuScreen.h"

#include "game/flow/LocalGameStateManager.h"

namespace Quorvin {

void MenuPlayButton::Click() {
    if (LocalGameStateManager* states = LocalGameStateManager::Local();
        states && states->GetGameState() == GameState::Menu)
        states->ShowTransition(GameState::Game);
}

}  // namespace Quorvin
