#include "game/flow/LevelsManager.h"

#include "game/core/services/DelayManager.h"
#include "game/flow/LocalGameStateManager.h"

namespace Quorvin {

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(info);
    if (GameStateManager* states = GameStateManager::Instance()) states->SetGameState(GameState::Finish);
    DelayManager::Instance()->ExecuteInOneFrame(
        [] {
            if (LocalGameStateManager* states = LocalGameStateManager::Local())
                states->ShowTransition(GameState::Menu);
        },
        this);
}

}  // namespace Quorvin
