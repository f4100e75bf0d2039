#include "game/levels/LevelsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLevelChildLoader.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/CommonLocationsSettings.h"

namespace Quorvin {

void RegisterLevelsTypes() {
    engine::TypeRegistry<engine::ScriptableObject>::Register<CommonLocationsSettings>();
    engine::ComponentRegistry::Register<CommonLevel>();
    engine::ComponentRegistry::Register<CommonLevelChildLoader>();
    engine::ComponentRegistry::Register<ChildPrefabEntity>();
    engine::ComponentRegistry::Register<CommonLevelsManager>();
}

}  // namespace Quorvin
