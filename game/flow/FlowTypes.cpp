/*
 * Fills two registries with the types of the game flow. Assets, meaning the two start-up steps and
 * GameSettings, go to the ScriptableObject registry, while the state manager, levels manager,
 * screens, buttons and placeholder level go to the component registry.
 */
#include "game/flow/FlowTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/flow/CommonStartGameInitializeEntity.h"
#include "game/flow/FinishScreens.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameScreen.h"
#include "game/flow/LevelsManager.h"
#include "game/flow/LocalGameInitializeEntity.h"
#include "game/flow/LocalGameStateManager.h"
#include "game/flow/MenuScreen.h"
#include "game/flow/PlaceholderLevel.h"

namespace Quorvin {

// A class goes to the registry that matches its base: ScriptableObject assets through `Assets`,
// components through ComponentRegistry. WinRewardSettings is not in this list, since
// RegisterWinRewardTypes registers it on its own.
void RegisterFlowTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<GameLoading::CommonStartGameInitializeEntity>();
    Assets::Register<GameLoading::LocalGameInitializeEntity>();
    engine::ComponentRegistry::Register<LocalGameStateManager>();
    engine::ComponentRegistry::Register<LevelsManager>();
    engine::ComponentRegistry::Register<MenuScreen>();
    engine::ComponentRegistry::Register<MenuPlayButton>();
    engine::ComponentRegistry::Register<GameScreen>();
    engine::ComponentRegistry::Register<PointerKeysSender>();
    engine::ComponentRegistry::Register<PlaceholderLevel>();
    Assets::Register<GameSettings>();
    engine::ComponentRegistry::Register<FinishLoseScreen>();
    engine::ComponentRegistry::Register<FinishWinScreen>();
    engine::ComponentRegistry::Register<WinScreenRewardController>();
}

}  // namespace Quorvin
