/*
 * Switches the game between states and keeps the callbacks registered for particular transitions.
 * Callbacks are stored under the new state, and the previous state is compared at the switch.
 */
#include "game/core/states/GameStateManager.h"

namespace Quorvin {

void GameStateManager::SetGameState(GameState state) {
    if (state == _gameState) return;
    // Both fields are updated before the callback runs, so it already sees the new state and the
    // one just left.
    _prevState = _gameState;
    _gameState = state;
    std::function<void()> callback;
    if (auto it = _registeredStates.find(state); it != _registeredStates.end()) {
        // The first entry for a pair wins; later ones for the same pair do not run.
        for (const GameStateSwitchInfo& entry : it->second)
            if (entry.PrevState == _prevState) {
                callback = entry.Callback;  // a copy: the callback may register more switches
                break;
            }
    }
    if (callback) callback();
    OnGameStateChanged.Raise(_gameState);
}

void GameStateManager::RegisterState(GameState state, GameState prevState, std::function<void()> callback) {
    _registeredStates[state].push_back({prevState, std::move(callback)});
}

void GameStateManager::RegisterState(GameState state, std::initializer_list<GameState> prevStates,
                                     std::function<void()> callback) {
    for (GameState prev : prevStates)
        RegisterState(state, prev, callback);
}

}  // namespace Quorvin
