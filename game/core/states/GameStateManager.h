#pragma once
// The game-state machine. Setting a new state runs the first switch registered for the pair
// (new state, previous state), then raises OnGameStateChanged with the state current by then (a
// switch that sets another state completes that inner change, with its own event, first).
// Setting the current state again does nothing. Made from the template
// "Prefabs/GameStateManager", which may carry a subclass that registers the game's switches.
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "game/core/states/GameState.h"

namespace Quorvin {

class GameStateManager : public SingletonMonoBehaviourResource<GameStateManager> {
public:
    struct GameStateSwitchInfo {
        GameState PrevState = GameState::None;
        std::function<void()> Callback;
    };

    engine::Event<GameState> OnGameStateChanged;

    GameState GetGameState() const { return _gameState; }
    void SetGameState(GameState state);
    GameState PrevState() const { return _prevState; }
    void SetPrevState(GameState state) { _prevState = state; }

    void RegisterState(GameState state, GameState prevState, std::function<void()> callback);
    void RegisterState(GameState state, std::initializer_list<GameState> prevStates,
                       std::function<void()> callback);

    template <typename U>
    static U* SpecificInstance() {
        return dynamic_cast<U*>(Instance());
    }

private:
    std::map<GameState, std::vector<GameStateSwitchInfo>> _registeredStates;
    GameState _gameState = GameState::None;
    GameState _prevState = GameState::None;
};

}  // namespace Quorvin
