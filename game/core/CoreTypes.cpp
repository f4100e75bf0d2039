/*
 * Tells the engine which core classes data files may create by name. Classes are sorted by base:
 * data assets, components, animator parameters and state machine behaviours each go to the
 * registry for their kind. Screen, loading, scene service and resource types are added by
 * functions of their own, called from here.
 */
#include "game/core/CoreTypes.h"

#include "game/core/analytics/ResourcesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/core/assetlinks/BuildObjectsLinker.h"
#include "game/core/audio/AudioSystemConfig.h"
#include "game/core/audio/AudioSystemPool.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/audio/Sound3dSfxSource.h"
#include "game/core/components/AnimationEventHandler.h"
#include "game/core/components/AnimatorParameter.h"
#include "game/core/components/AttachedGameObject.h"
#include "game/core/components/MaterialCloner.h"
#include "game/core/components/PrefabLightmapBakeData.h"
#include "game/core/components/StateMachineCustomBehaviour.h"
#include "game/core/components/TransformInterpolator.h"
#include "game/core/effects/Effect.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/ParticleContainer.h"
#include "game/core/effects/ScriptableEffectSpawner.h"
#include "game/core/loading/LoadingTypes.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/screens/ScreenTypes.h"
#include "game/core/services/DelayManager.h"
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/startup/AssetGameInitializeEntity.h"
#include "game/core/startup/DummyGameInitializeEntity.h"
#include "game/core/startup/GameInitializeSettings.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/PrefabGameInitializeEntity.h"
#include "game/core/states/SceneServicesTypes.h"

namespace Quorvin {

// Each Register call passes just the type, so the name that data uses has to come from the class
// itself; renaming a class can break data that names it. The helper functions called below run
// again whenever this one does, so they must bear repeated calls too.
void RegisterCoreTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    // The alias fixes the base class to ScriptableObject. A new data asset class belongs in this
    // group, not among the components below.
    Assets::Register<GameLoading::GameInitializeSettings>();
    Assets::Register<GameLoading::DummyGameInitializeEntity>();
    Assets::Register<GameLoading::PrefabGameInitializeEntity>();
    Assets::Register<GameLoading::AssetGameInitializeEntity>();
    Assets::Register<BuildObjectsLinker>();
    Assets::Register<AudioSystemUnit>();
    Assets::Register<AudioSystemConfig>();
    Assets::Register<ScriptableEffectSpawner>();

    engine::ComponentRegistry::Register<GameManager>();
    // The auto-created services may also come from templates that start-up steps instantiate.
    engine::ComponentRegistry::Register<MainGameMonoBehavour>();
    engine::ComponentRegistry::Register<DelayManager>();
    engine::ComponentRegistry::Register<PoolManager>();
    // Screens and loading steps keep their own lists; a new class of either kind is added there
    // rather than here.
    RegisterScreenTypes();
    GameLoading::RegisterLoadingTypes();

    // Audio and effects are split over two registries: AudioSystemUnit and ScriptableEffectSpawner
    // went in above as assets, while the classes here are components attached to objects.
    engine::ComponentRegistry::Register<AudioSystemAudioSource>();
    engine::ComponentRegistry::Register<AudioSystemPool>();
    engine::ComponentRegistry::Register<MusicAudioSystem>();
    engine::ComponentRegistry::Register<SfxAudioSystem>();
    engine::ComponentRegistry::Register<Sound3dSfxSource>();
    engine::ComponentRegistry::Register<EffectSpawner>();
    engine::ComponentRegistry::Register<ParticleContainer>();
    engine::ComponentRegistry::Register<Effect>();
    engine::ComponentRegistry::Register<CompleteParticles>();

    engine::ComponentRegistry::Register<AnimationEffectEventHandler>();
    engine::ComponentRegistry::Register<AnimationSoundsEventHandler>();
    engine::ComponentRegistry::Register<AnimationKeysEventHandler>();
    engine::ComponentRegistry::Register<AnimationGroupEventHandler>();
    engine::ComponentRegistry::Register<AttachedGameObject>();
    // This class and some of its neighbours have no header of their own name in the include list.
    // They arrive through other headers there, so an include that looks unused may still be
    // needed.
    engine::ComponentRegistry::Register<AutoDestroyGameObject>();
    engine::ComponentRegistry::Register<DontDestroyGameObject>();
    engine::ComponentRegistry::Register<MaterialCloner>();
    engine::ComponentRegistry::Register<SortingOrder>();
    engine::ComponentRegistry::Register<TransformInterpolator>();
    engine::ComponentRegistry::Register<PrefabLightmapBakeData>();

    // Records that data names by "$type".
    using Parameters = engine::TypeRegistry<AnimatorUtills::AnimatorParameter>;
    // Registered under the base AnimatorParameter, so a record of that base type can name the
    // concrete kind it wants.
    Parameters::Register<AnimatorUtills::Bool>();
    Parameters::Register<AnimatorUtills::Float>();
    Parameters::Register<AnimatorUtills::Int>();
    Parameters::Register<AnimatorUtills::Trigger>();
    using Behaviours = engine::TypeRegistry<engine::StateMachineBehaviour>;
    // A separate registry again, because the base is the engine's StateMachineBehaviour; a
    // behaviour added through the Parameters alias would land under the wrong base.
    Behaviours::Register<StateMachineCustomBehaviour>();
    Behaviours::Register<StateAnimatorListener>();
    Behaviours::Register<RandomIdStateMachine>();

    RegisterSceneServicesTypes();
    RegisterResourcesTypes();
}

}  // namespace Quorvin
