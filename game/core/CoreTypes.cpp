#include "game/core/CoreTypes.h"

#include "game/core/analytics/ResourcesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/core/assetlinks/BuildObjectsLinker.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/startup/AssetGameInitializeEntity.h"
#include "game/core/startup/DummyGameInitializeEntity.h"
#include "game/core/startup/GameInitializeSettings.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/PrefabGameInitializeEntity.h"
#include "game/core/states/SceneServicesTypes.h"

namespace Quorvin {

void RegisterCoreTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<GameLoading::GameInitializeSettings>();
    Assets::Register<GameLoading::DummyGameInitializeEntity>();
    Assets::Register<GameLoading::PrefabGameInitializeEntity>();
    Assets::Register<GameLoading::AssetGameInitializeEntity>();
    Assets::Register<BuildObjectsLinker>();

    engine::ComponentRegistry::Register<GameManager>();
    // The auto-created services may also come from templates that start-up steps instantiate.
    engine::ComponentRegistry::Register<MainGameMonoBehavour>();
    engine::ComponentRegistry::Register<DelayManager>();
    engine::ComponentRegistry::Register<PoolManager>();

    RegisterSceneServicesTypes();
    RegisterResourcesTypes();
}

}  // namespace Quorvin
