/*
 * Adds the game's components to fighters and arenas whose objects already exist, and points those
 * components at one another. In a fighter the CharacterBase is the hub: nearly every controller
 * gets a pointer to it, and AttachControllers then receives the controllers together. The part
 * entities must be in place before WireVoxelBody runs, because it looks them up on the parts. In
 * an arena the Level plays the same role for the camera, markers, finish and particles, and takes
 * the fighters as prefabs to spawn.
 */
#include "Wiring.h"

#include "Voxels.h"
#include "Presentation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/DeathTrigger.h"
#include "game/battle/FighterAssembly.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/KnifeWeapon.h"
#include "game/battle/Level.h"
#include "game/battle/LevelFinishController.h"
#include "game/battle/LevelParticleController.h"
#include "game/battle/WeaponSettings.h"
#include "game/core/camera/CameraController.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/services/EventKeys.h"
#include "game/levels/WorldObjectConnector.h"

namespace content {

using namespace Quorvin;
using engine::GameObject;

namespace {

// The body-slot flag of each part, in part order.
CharacterPartType PartTypeOf(Part p) {
    // Indexed by Part, so the entries must follow that enum exactly; hips and torso share Body. A
    // part added without an entry still compiles and gets the zero value of the type.
    static const CharacterPartType types[PartCount] = {
        CharacterPartType::Body,   CharacterPartType::Body,    CharacterPartType::Head,
        CharacterPartType::UpArmR, CharacterPartType::LowArmR, CharacterPartType::HandR,
        CharacterPartType::UpArmL, CharacterPartType::LowArmL, CharacterPartType::HandL,
        CharacterPartType::UpLegR, CharacterPartType::LowLegR, CharacterPartType::FootR,
        CharacterPartType::UpLegL, CharacterPartType::LowLegL, CharacterPartType::FootL};
    return types[p];
}

}  // namespace

// Expects a finished body: root, parts with their rigid bodies and joints, and the centre, info
// and weapon points. The two teams share everything but steering speed, recovery time and the side
// added near the end.
void WireFighter(FighterBody& body, CharacterTeam team, const FighterAssets& assets) {
    GameObject* root = body.root;
    auto* character = root->AddComponent<CharacterBase>();
    character->_characterTeam = team;
    character->_moveTargetInfo.Target = body.center;
    character->_moveTargetInfo.MinDistanceToTarget = 0.6f;
    character->_moveTargetInfo.MaxDistanceToTarget = 1.2f;
    character->_moveTargetInfo.MaxSpeed = 3.0f;
    character->_infoRoot = GameObject::Create("Info", body.infoPoint);
    for (Part p : {Torso, Head, Hips}) character->_targets.emplace_back(body.parts[p].object->GetTransform());

    auto* health = root->AddComponent<HealthComponent>();
    health->_character = character;
    health->_startHealth = 10.0f;
    health->_damageDuration = 0.5f;

    auto* handler = root->AddComponent<CharacterAnimationHandler>();
    auto* attacks = root->AddComponent<CharacterAttackController>();
    attacks->_character = character;
    for (AttackSettings* a : assets.attacks) attacks->_attacks.emplace_back(a);
    attacks->_animationHandler = handler;

    auto* autoDamage = root->AddComponent<AutoDamageController>();
    autoDamage->_character = character;
    auto* collisions = root->AddComponent<CharacterCollisionController>();
    collisions->_character = character;
    // A mask, so the layer number becomes a bit. The weapons' bodies lie on this layer too, so it
    // takes in held weapons as well as body parts.
    collisions->_collisionCharacterMask = 1 << kRagdollLayer;

    auto* weapons = root->AddComponent<CharacterWeaponController>();
    weapons->_character = character;
    weapons->_spawnWeaponPoint = body.weaponPoint;
    // The right forearm, on the same arm whose joints are given to the movement controller below.
    weapons->_foreArmRigidbody = body.parts[ForeArmR].body;

    auto* movement = root->AddComponent<CharacterMovementController>();
    movement->_character = character;
    movement->_speed = team == CharacterTeam::Player ? 3.0f : 2.2f;
    // A hit takes the steering away for a moment. The player's finger gets it back sooner than
    // the enemy's state machine, so a person who keeps swinging can win the shoving match.
    movement->_damagedAffectTime = team == CharacterTeam::Player ? 0.5f : 2.0f;
    movement->_hips = body.parts[Hips].body;
    // The three joints of the right arm, from the shoulder down; the two spring values below
    // belong with them.
    movement->_movingArmJoint = body.parts[UpperArmR].joint;
    movement->_movingForeArmJoint = body.parts[ForeArmR].joint;
    movement->_movingHandJoint = body.parts[HandR].joint;
    movement->_defaultSpring = 0.0f;
    movement->_movingSpring = 20.0f;

    auto* collisionRoot = root->AddComponent<CollisionRoot>();
    for (int i = 0; i < PartCount; ++i) {
        FighterPart& part = body.parts[i];
        // WireVoxelBody finds this component on the part and links it to the part's collision
        // side. A part without it would be skipped there without an error and be missing from the
        // root's rigs.
        auto* entity = part.object->AddComponent<CharacterPartEntity>();
        entity->_partType = PartTypeOf(static_cast<Part>(i));
        entity->_collisionController = collisions;
        entity->_rigidbody = part.body;
        // Null for a part that no joint holds; WireVoxelBody tests for that before it sets a break
        // force.
        entity->_configurableJoint = part.joint;
        entity->_canSendCollide = true;
        if (auto* collider = part.object->GetComponent<engine::Collider>()) entity->_colliders.emplace_back(collider);
    }
    // Must follow the loop above, which gives the parts the entities it looks for.
    WireVoxelBody(body, collisionRoot, character);

    // Called once every controller in the list exists. The info controller comes back from this
    // call, so its character is set afterwards.
    CharacterInfoController* info =
        AttachControllers(*character, {health, attacks, autoDamage, collisions, weapons, movement, collisionRoot});
    info->_character = character;
    // The on-screen marker points above the head and follows the torso wherever physics takes it.
    engine::Transform* torso = body.parts[Torso].object->GetTransform();
    GameObject* marker = GameObject::Create("MarkerPoint", torso);
    // The marker is a child of the torso, so the torso's own height is taken off. With a body 1.8
    // m high and the torso at 1.1, the offset is 1.8 + 0.25 - 1.1 = 0.95, which puts the marker
    // 0.25 m above the head.
    marker->GetTransform()->SetLocalPosition({0, body.height + 0.25f - torso->LocalPosition().y, 0});
    character->_transformTarget = marker->AddComponent<WorldObjectConnectorTransformTarget>();

    // Only one side is added: the player's takes a camera target and input events, the enemy's its
    // settings and state transitions. Both need the movement controller set up above.
    if (team == CharacterTeam::Player) {
        const PlayerSide player = AddPlayerSide(*character, *movement);
        player.side->_cameraTarget = body.center;
        player.input->_downEventKey = std::string(EventKeys::GameDefaultInputDown);  // the game screen's draw plane
        player.input->_upEventKey = std::string(EventKeys::GameDefaultInputUp);
    } else {
        AddEnemySide(*character, *movement, assets.enemy, assets.transitions);
    }
    WireFighterPresentation(body, character, assets.countries);
}

// The weapon must already carry its Rigidbody and Collider. It behaves as a tube, with the
// component filled in directly.
void WireDummyWeapon(GameObject* weapon) {
    auto* knife = weapon->AddComponent<TubeWeapon>();
    knife->_rigidbody = weapon->GetComponent<engine::Rigidbody>();
    knife->_collider = weapon->GetComponent<engine::Collider>();
    // Against a fighter's start health of 10, this is five hits before any scaling.
    knife->_damageInfo.Damage = 2.0f;
    knife->_damageInfo.Force = 40.0f;
    knife->_damageInfo.ForceMultiplier = 1.0f;
    knife->_damageDelay = 0.4f;
}

// The fighters are not wired here: `assets` has to bring their finished prefabs, along with the
// dummy weapon and the break particle.
void WireArena(ArenaBuild& arena, const ArenaSpec& plan, const LevelAssets& assets) {
    arena.deathZone->AddComponent<DeathTrigger>();

    auto* level = arena.root->AddComponent<Level>();
    level->_levelType = plan.levelType;
    level->_cameraController = arena.cameraRig;
    level->_spawnObjectsRoot = arena.spawnRoot;
    level->_playerSpawnInfo.SpawnPoint = arena.playerSpawn;
    level->_playerSpawnInfo.Prefab = assets.player;
    level->_enemySpawnInfo.SpawnPoint = arena.enemySpawn;
    level->_enemySpawnInfo.Prefab = assets.enemy;
    level->_cameraStartPoint = arena.cameraStartPoint;
    level->_enemyLevelInfo.StartHealth = assets.enemyHealth;
    level->_dummyWeapon = assets.dummyWeapon;
    level->_timeScale = TimeChangeInfo{0.2f, 0.1f};
    level->_duration = 0.4f;
    level->_minForce = 150.0f;
    level->_timeScaleCooldown = 3.0f;
    level->_randomSeed = assets.randomSeed;
    auto* markers = arena.root->AddComponent<TransformWorldObjectConnector>();
    // Level and markers point at each other, so both must exist before either link is set; the
    // finish controller below is tied to the level in the same way.
    markers->_level = level;
    level->_wordObjectConnector = markers;

    // The finish and particle controllers share a child object of their own under the arena's
    // root.
    GameObject* finishObject = GameObject::Create("LevelFinishController", arena.root->GetTransform());
    auto* finish = finishObject->AddComponent<LevelFinishController>();
    finish->_level = level;
    finish->_spawnObjectsRoot = arena.finishSpawnRoot;
    // Short: a later death (the winner following the loser off the floor) replaces the outcome
    // while the finish waits.
    finish->_winInfo.FinishTime = TimeChangeInfo{0.25f, 0.1f};
    finish->_winInfo.Duration = 0.8f;
    finish->_loseInfo.FinishTime = TimeChangeInfo{0.25f, 0.1f};
    finish->_loseInfo.Duration = 0.8f;
    finish->_fatalityFinishTime = TimeChangeInfo{0.2f, 0.1f};
    finish->_fatalityEndTime = TimeChangeInfo{1.0f, 0.3f};
    finish->_delayAfterSuccessfulAction = 0.5f;
    level->_levelFinishController = finish;
    auto* particles = finishObject->AddComponent<LevelParticleController>();
    particles->_voxelBreakParticle = assets.voxelBreak;
    level->_levelParticleController = particles;
    // Kept last, so the camera's wiring is handed a level whose fields are already filled in.
    WireCameraTarget(arena, level);
}

}  // namespace content
