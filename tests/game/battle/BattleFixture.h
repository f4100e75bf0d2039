/*
 * Builds a small battle in code that a test can run frame by frame. SetUp has to run first, as it
 * registers the types and creates the holder that fighters and weapons are put under. A test then
 * makes templates, passes a fighter for each side to MakeLevel, adjusts the level and calls
 * Initialize on it itself. Frames and Seconds advance the battle, and the finish events of the
 * level collect in outcomes.
 */
#pragma once
// Battle tests: an application with physics and tweens, and fighters and levels built in code.
// Templates sit under an inactive holder, so they never wake; the level copies them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "game/battle/BotStateTransition.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/FaceController.h"
#include "game/battle/FighterAssembly.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/Level.h"
#include "game/battle/LevelFinishController.h"
#include "game/battle/WeaponSettings.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/time/TimeManager.h"
#include "support/TempDataFolder.h"

namespace battle_test {

using namespace Quorvin;
using engine::GameObject;
using engine::Vector3;

// The pointers are plain ones that the options don't own. transitions and enemySettings are passed
// on for an enemy only; for a player Fighter ignores them.
struct FighterOptions {
    CharacterTeam team = CharacterTeam::Player;
    float startHealth = 10.0f;
    EnemyTransitionsSettings* transitions = nullptr;
    EnemySettings* enemySettings = nullptr;
    WeaponSettings* defaultWeapon = nullptr;
    std::vector<AttackSettings*> attacks;
};

struct BattleFixture : ::testing::Test {
    void SetUp() override {
        RegisterGameTypes();
        holder = GameObject::Create("Templates");
        holder->SetActive(false);
    }

    // A fighter template: root with every component, a centre point, hips (a body), three body
    // points and a forearm body for the weapon slot.
    CharacterBase* Fighter(const std::string& name, const FighterOptions& o, engine::Transform* parent = nullptr,
                           Vector3 position = Vector3(0.0f)) {
        // Without a parent the fighter goes under the inactive holder, which lets the code below
        // add components first and wire their references afterwards. With a parent, that object's
        // active state applies instead.
        GameObject* root = GameObject::Create(name, parent ? parent : holder->GetTransform());
        root->GetTransform()->SetPosition(position);
        auto* character = root->AddComponent<CharacterBase>();
        character->_characterTeam = o.team;
        GameObject* center = GameObject::Create("Center", root->GetTransform());
        center->GetTransform()->SetLocalPosition({0, 1, 0});
        character->_moveTargetInfo.Target = center->GetTransform();
        for (int i = 0; i < 3; ++i) {
            GameObject* point = GameObject::Create("Point" + std::to_string(i), root->GetTransform());
            point->GetTransform()->SetLocalPosition({0, 0.5f + 0.5f * static_cast<float>(i), 0});
            character->_targets.emplace_back(point->GetTransform());
        }
        GameObject* hips = GameObject::Create("Hips", root->GetTransform());
        hips->GetTransform()->SetLocalPosition({0, 1, 0});
        hips->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.3f));
        auto* hipsBody = hips->AddComponent<engine::Rigidbody>();
        // Gravity is off for both bodies, so running frames doesn't pull the fighter's parts down.
        hipsBody->SetUseGravity(false);
        auto* part = hips->AddComponent<CharacterPartEntity>();
        // The part's controller doesn't exist yet; _collisionController is filled in further down,
        // once that component has been added.
        part->_rigidbody = hipsBody;
        part->_partType = CharacterPartType::Body;
        GameObject* foreArm = GameObject::Create("ForeArm", root->GetTransform());
        foreArm->GetTransform()->SetLocalPosition({0, 1.2f, 0.4f});
        foreArm->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.1f));
        auto* foreArmBody = foreArm->AddComponent<engine::Rigidbody>();
        foreArmBody->SetUseGravity(false);

        auto* health = root->AddComponent<HealthComponent>();
        health->_character = character;
        health->_startHealth = o.startHealth;
        auto* attacks = root->AddComponent<CharacterAttackController>();
        attacks->_character = character;
        for (AttackSettings* a : o.attacks) attacks->_attacks.emplace_back(a);
        auto* autoDamage = root->AddComponent<AutoDamageController>();
        autoDamage->_character = character;
        auto* collisions = root->AddComponent<CharacterCollisionController>();
        collisions->_character = character;
        part->_collisionController = collisions;
        auto* weapons = root->AddComponent<CharacterWeaponController>();
        weapons->_character = character;
        weapons->_foreArmRigidbody = foreArmBody;
        weapons->_spawnWeaponPoint = foreArm->GetTransform();
        auto* movement = root->AddComponent<CharacterMovementController>();
        movement->_character = character;
        movement->_hips = hipsBody;
        auto* body = root->AddComponent<CollisionRoot>();
        auto* voxel = hips->AddComponent<CollisionPart>();
        voxel->Rigidbody = hipsBody;
        body->_parts.emplace_back(voxel);
        // The two lists hold different components of the same hips object: the CollisionPart goes
        // in _parts, the CharacterPartEntity in _rigs. Both refer to hipsBody.
        body->_rigs.emplace_back(part);

        // This waits until the listed controllers exist and have their references set. A
        // controller added to the template later has to join this list to be attached here.
        AttachControllers(*character, {health, attacks, autoDamage, collisions, weapons, movement, body});
        character->_defaultWeapon = o.defaultWeapon;

        // The components of one side come last, after movement is attached. An enemy without
        // settings or transitions passes null pointers on.
        if (o.team == CharacterTeam::Player)
            AddPlayerSide(*character, *movement);
        else
            AddEnemySide(*character, *movement, o.enemySettings, o.transitions);
        return character;
    }

    // A weapon template: a body with a collider.
    WeaponSettings* Weapon(const std::string& name) {
        GameObject* object = GameObject::Create(name, holder->GetTransform());
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.6f));
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* weapon = object->AddComponent<WeaponBase>();
        weapon->_rigidbody = body;
        auto* settings = engine::ScriptableObject::CreateInstance<WeaponSettings>();
        // The prefab is the component, not its object. The template stays under the holder, and a
        // caller passes the settings on, for instance as defaultWeapon.
        settings->WeaponPrefab = weapon;
        return settings;
    }

    // A level object (live, not a template) with its finish controller, spawn root and points.
    Level* MakeLevel(CharacterBase* playerTemplate, CharacterBase* enemyTemplate) {
        // No parent is given, so the level isn't held inactive like the templates. It is returned
        // before Initialize, which leaves a test free to change spawn data such as StartHealth
        // first.
        GameObject* root = GameObject::Create("BattleLevel");
        level = root->AddComponent<Level>();
        GameObject* spawn = GameObject::Create("Spawn", root->GetTransform());
        level->_spawnObjectsRoot = spawn->GetTransform();
        GameObject* finishObject = GameObject::Create("Finish", root->GetTransform());
        finish = finishObject->AddComponent<LevelFinishController>();
        finish->_level = level;
        finish->_spawnObjectsRoot = GameObject::Create("AfterFinish", root->GetTransform())->GetTransform();
        finish->_winInfo.Duration = 1.0f;
        // Winning and losing get different first values (0.5 and 0.25), so a test can tell which
        // finish was applied.
        finish->_winInfo.FinishTime = TimeChangeInfo{0.5f, 0.0f};
        finish->_loseInfo.Duration = 1.0f;
        finish->_loseInfo.FinishTime = TimeChangeInfo{0.25f, 0.0f};
        level->_levelFinishController = finish;
        GameObject* p = GameObject::Create("PlayerPoint", root->GetTransform());
        // The spawn points are 4 m apart on z, from -2 to 2; tests about reach depend on this
        // distance.
        p->GetTransform()->SetPosition({0, 0, -2});
        GameObject* e = GameObject::Create("EnemyPoint", root->GetTransform());
        e->GetTransform()->SetPosition({0, 0, 2});
        level->_playerSpawnInfo.SpawnPoint = p->GetTransform();
        level->_playerSpawnInfo.Prefab = playerTemplate;
        level->_enemySpawnInfo.SpawnPoint = e->GetTransform();
        level->_enemySpawnInfo.Prefab = enemyTemplate;
        level->_cameraStartPoint = GameObject::Create("CameraStart", root->GetTransform())->GetTransform();
        // The lambda appends one entry per event, true for a win, so a repeated finish shows up as
        // a longer list.
        level->OnLevelFinished.Subscribe([this](const CommonLevelFinishInfo& info) { outcomes.push_back(info.IsWin); });
        return level;
    }

    static DamageInfo Hit(float damage, float force = 0.0f, float multiplier = 0.0f, float velocity = 0.0f) {
        DamageInfo info;
        info.Damage = damage;
        info.Force = force;
        info.ForceMultiplier = multiplier;
        info.HitVelocityMagnitude = velocity;
        return info;
    }

    // Frames of 1/60 s on the manual clock.
    void Frames(int count) { app.RunFrames(count); }
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where the cast
    // alone would cut it to 19.
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // application and outlasts it, and app exists before physics and tweens are made from it.
    test::TempDataFolder data;
    engine::Application app;
    engine::PhysicsSystem& physics = engine::physics::Install(app);
    engine::TweenSystem& tweens = app.AddSystem<engine::TweenSystem>();
    GameObject* holder = nullptr;
    // Both this and finish are null until MakeLevel runs; a second call replaces the pointers.
    Level* level = nullptr;
    LevelFinishController* finish = nullptr;
    std::vector<bool> outcomes;
};

}  // namespace battle_test
