/*
 * Finds the game's settings asset through GameManager and gives null when there is no manager to
 * ask.
 */
#include "game/flow/GameSettings.h"

#include "game/core/startup/GameManager.h"

namespace Quorvin {

GameSettings* GameSettings::Current() {
    if (!GameManager::HasInstance()) return nullptr;
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetConfig<GameSettings>(GameManager::EmptyKey) : nullptr;
}

}  // namespace Quorvin
