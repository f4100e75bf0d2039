/*
 * Puts the level classes into the engine's type registries: the locations settings class as a
 * ScriptableObject, the rest as scene components. The connector templates have no entry of their
 * own; the concrete transform classes built from them are registered instead. A new component
 * class of this folder needs its own line in the function.
 */
#include "game/levels/LevelsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLevelChildLoader.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/CommonLocationsSettings.h"
#include "game/levels/WorldObjectConnector.h"
#include "game/levels/WorldObjectConnectorUi.h"

namespace Quorvin {

void RegisterLevelsTypes() {
    engine::TypeRegistry<engine::ScriptableObject>::Register<CommonLocationsSettings>();
    engine::ComponentRegistry::Register<CommonLevel>();
    engine::ComponentRegistry::Register<CommonLevelChildLoader>();
    engine::ComponentRegistry::Register<ChildPrefabEntity>();
    engine::ComponentRegistry::Register<CommonLevelsManager>();
    engine::ComponentRegistry::Register<WorldObjectConnectorTransformTarget>();
    engine::ComponentRegistry::Register<TransformWorldObjectConnector>();
    engine::ComponentRegistry::Register<TransformWorldObjectConnectorUiController>();
    engine::ComponentRegistry::Register<TransformWorldObjectConnectorUiElement>();
}

}  // namespace Quorvin
