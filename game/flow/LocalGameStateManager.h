#pragma once
// The game's state machine between the menu and a level. It registers the game's state switches
// and moves the game between states under the transition curtain: the curtain covers the screen,
// the scene is changed underneath (a new level made for the menu, the made level brought to life
// for play), the curtain lifts, and the new state is entered. A level is started only once the
// curtain has fully gone. Lives on the template "Prefabs/GameStateManager".
#include <memory>

#include "game/core/states/GameStateManager.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

class LocalGameStateManager : public GameStateManager {
public:
    // Used for the next return to the menu instead of the default request; cleared when the
    // curtain of a transition has lifted.
    std::shared_ptr<CommonCreateLevelInfo> CreateLevelInfo;

    void Initialize() override;

    // Covers the screen, does the covered work for `nextState`, lifts the curtain (starting a level
    // for Game once it has gone) and sets the state.
    void ShowTransition(GameState nextState);
    // Makes the next level (inactive behind the menu) and brings the menu up.
    void ToMenu();
    // Switches the current level's object on or off.
    void SwitchLevelActivity(bool active);

    // The instance as this class, when the state manager carries it.
    static LocalGameStateManager* Local() { return SpecificInstance<LocalGameStateManager>(); }

    void Serialize(engine::Archive& /*ar*/) {}

private:
    void OnScreenCovered(GameState nextState);
    void CoveredWork(GameState nextState);
    void LiftedWork(GameState nextState);
    void ShowMenuState();
};

}  // namespace Quorvin
