/*
 * Fills two type registries and the physics layer names for the battle. Data assets go to the
 * registry made for ScriptableObject and scene components to ComponentRegistry, so a new class
 * must be listed in the group that matches its kind. The layer names follow, taken from the
 * constants in the header. All of the effect lies in those shared tables; nothing is kept or
 * returned here.
 */
#include "game/battle/BattleTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/BotStateTransition.h"
#include "game/battle/BreakableObject.h"
#include "game/battle/BulletBase.h"
#include "game/battle/CameraTargetController.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterInfoHealth.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/DeathTrigger.h"
#include "game/battle/FaceController.h"
#include "game/battle/GunWeapons.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/KnifeWeapon.h"
#include "game/battle/Level.h"
#include "game/battle/LevelFinishController.h"
#include "game/battle/LevelParticleController.h"
#include "game/battle/PhysicsSetupInfo.h"
#include "game/battle/PlayerNameSaver.h"
#include "game/battle/RigidbodyClamper.h"
#include "game/battle/SelectionWeapon.h"
#include "game/battle/TriggerBase.h"
#include "game/battle/VoxelPart.h"
#include "game/battle/sample/VoxelsDemoFlow.h"
#include "game/battle/WeaponSettings.h"

namespace Quorvin {

void RegisterBattleTypes() {
    using engine::ComponentRegistry;
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<AttackSettings>();
    Assets::Register<EnemySettings>();
    // The asset type that BotStateTransition reads its rows from, through its `_settings`
    // reference.
    Assets::Register<EnemyTransitionsSettings>();
    Assets::Register<WeaponSettings>();
    Assets::Register<CharacterCountrySettings>();
    Assets::Register<FaceSettings>();
    Assets::Register<PhysicsSetupInitializeEntity>();

    // No name is passed with a type, so whatever key the registry uses has to come from the type
    // itself. Check the data that refers to a class before renaming it.
    ComponentRegistry::Register<Level>();
    ComponentRegistry::Register<LevelFinishController>();
    ComponentRegistry::Register<LevelParticleController>();
    ComponentRegistry::Register<CharacterBase>();
    ComponentRegistry::Register<CharacterImplementation>();
    ComponentRegistry::Register<PlayerImplementation>();
    // The saved `_enemy` field of BotStateTransition refers to a component of this type, so this
    // registration and that of BotStateTransition belong together.
    ComponentRegistry::Register<EnemyImplementation>();
    ComponentRegistry::Register<HealthComponent>();
    ComponentRegistry::Register<CharacterAttackController>();
    ComponentRegistry::Register<CharacterAnimationHandler>();
    ComponentRegistry::Register<AutoDamageController>();
    ComponentRegistry::Register<CharacterCollisionController>();
    ComponentRegistry::Register<CharacterPartEntity>();
    // The enemy's attack and run-away states steer through this component, which they reach by way
    // of the character.
    ComponentRegistry::Register<CharacterMovementController>();
    ComponentRegistry::Register<CharacterMovementImplementationBase>();
    ComponentRegistry::Register<PlayerMovementImplementation>();
    ComponentRegistry::Register<PlayerInputController>();
    // Just the machine is registered, not its states: it creates those itself in
    // TryFillBasesState, as plain objects that take the machine as constructor argument, so data
    // does not need to name them.
    ComponentRegistry::Register<BotStateTransition>();
    ComponentRegistry::Register<CharacterWeaponController>();
    ComponentRegistry::Register<WeaponBase>();
    ComponentRegistry::Register<CollisionRoot>();
    ComponentRegistry::Register<CollisionPart>();
    ComponentRegistry::Register<OriginPart>();
    ComponentRegistry::Register<VoxelPart>();
    ComponentRegistry::Register<VoxelsDemoFlow>();
    ComponentRegistry::Register<FaceController>();
    ComponentRegistry::Register<CharacterAnimatorController>();
    ComponentRegistry::Register<CharacterInfoController>();
    ComponentRegistry::Register<CharacterCoutryUi>();
    ComponentRegistry::Register<CharacterInfoHealth>();
    ComponentRegistry::Register<PlayerNameSaver>();
    ComponentRegistry::Register<CameraTargetController>();
    ComponentRegistry::Register<RigidbodyClamper>();
    ComponentRegistry::Register<TriggerBase>();
    ComponentRegistry::Register<DeathTrigger>();
    ComponentRegistry::Register<KnifeWeapon>();
    ComponentRegistry::Register<TubeWeapon>();
    ComponentRegistry::Register<RifleWeapon>();
    ComponentRegistry::Register<MinigunWeapon>();
    ComponentRegistry::Register<ShotgunWeapon>();
    ComponentRegistry::Register<BulletBase>();
    ComponentRegistry::Register<BuckShot>();
    ComponentRegistry::Register<SelectionWeaponTrigger>();
    ComponentRegistry::Register<SelectionWeaponController>();
    // The qualifier is needed because this type is declared in a scope of its own, unlike the
    // others in the list.
    ComponentRegistry::Register<BreakableObjects::BreakableObject>();

    // The physics layers battle templates use and the battle code looks up by name.
    engine::LayerMask::SetLayerName(kRagdollLayer, "Ragdoll");
    // Number and name are paired here: "Trigger" is 9 and "Breakable" is 10. Code that uses the
    // constant and code that looks up the name therefore reach the same layer. Changing a string
    // alone would break the lookups by name, while changing a constant moves the name along but
    // not any layer number already stored in data.
    engine::LayerMask::SetLayerName(kTriggerLayer, "Trigger");
    engine::LayerMask::SetLayerName(kBreakableLayer, "Breakable");
}

}  // namespace Quorvin
