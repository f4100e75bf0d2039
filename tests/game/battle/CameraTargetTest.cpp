#include "BattleFixture.h"

#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/CameraTargetController.h"
#include "game/battle/LayersNames.h"
#include "game/battle/PhysicsSetupInfo.h"
#include "game/battle/RigidbodyClamper.h"
#include "game/core/camera/CameraController.h"
#include "game/core/startup/GameInitializeSettings.h"

namespace battle_test {
namespace {

struct CameraTargetFixture : BattleFixture {
    // A level with both fighters spawned, a camera rig and the look-ahead on its own object.
    void Build() {
        FighterOptions p;
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        MakeLevel(Fighter("Player", p), Fighter("Enemy", e));
        rig = GameObject::Create("CameraRig", level->GetTransform())->AddComponent<CameraController>();
        level->_cameraController = rig;
        target = GameObject::Create("CameraTarget", level->GetTransform())->AddComponent<CameraTargetController>();
        target->_level = level;
        target->_forwardSpeed = 1000.0f;  // the facing is taken at once
        target->SetEnabled(false);         // the tests step it by hand unless they say otherwise
    }
    // Puts the fighters' centres at these places (the centre sits 1 above the root).
    void Place(Vector3 player, Vector3 enemy) {
        level->PlayerCharacter()->GetTransform()->SetPosition(player - Vector3(0, 1, 0));
        level->EnemyCharacter()->GetTransform()->SetPosition(enemy - Vector3(0, 1, 0));
    }

    CameraController* rig = nullptr;
    CameraTargetController* target = nullptr;
};

}  // namespace

// Half the fighters' distance on the ground, at least 2; the pull-back is 0.1 per unit above 2.
TEST_F(CameraTargetFixture, TheLookAheadTable) {
    struct Case {
        const char* name;
        Vector3 player, enemy;
        float distance, pullBack;
    };
    const Case cases[] = {
        {"closer than 4 keeps the minimum", {0, 1, 0}, {0, 1, 3}, 2.0f, 0.0f},
        {"exactly 4 apart", {0, 1, 0}, {0, 1, 4}, 2.0f, 0.0f},
        {"10 apart", {0, 1, 0}, {0, 1, 10}, 5.0f, 0.3f},
        {"heights do not count", {0, 1, -3}, {0, 6, 7}, 5.0f, 0.3f},
        {"the enemy behind", {0, 1, 2}, {0, 1, -6}, 4.0f, 0.2f},
    };
    Build();
    level->Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.player, c.enemy);
        target->SetOffset(0.0f);
        target->UpdateTarget(1.0f / 60.0f, 1.0f);
        EXPECT_NEAR(target->Distance(), c.distance, 1e-4f);
        EXPECT_NEAR(target->TargetOffset(), c.pullBack, 1e-4f);
        EXPECT_NEAR(target->Offset(), c.pullBack, 1e-4f);
        EXPECT_NEAR(rig->AdditionalPositionOffset(), c.pullBack, 1e-4f) << "the rig moves back with it";
        const Vector3 forward = level->PlayerCharacter()->CurrentForward();
        const Vector3 expected = Vector3(c.player.x, 0, c.player.z) + forward * c.distance;
        EXPECT_NEAR(glm::distance(target->GetTransform()->Position(), Vector3(expected.x, 0, expected.z)), 0.0f, 1e-4f);
    }
}

// The pull-back moves by the factor's share of the way to its target, the factor clamped to
// 0..1; fighters coming closer blend it back toward 0.
TEST_F(CameraTargetFixture, ThePullBackBlendsByTheFactor) {
    Build();
    level->Initialize();
    Place({0, 1, 0}, {0, 1, 10});
    target->UpdateTarget(0.0f, 0.5f);
    EXPECT_NEAR(target->Offset(), 0.15f, 1e-5f);
    target->UpdateTarget(0.0f, -1.0f);
    EXPECT_NEAR(target->Offset(), 0.15f, 1e-5f);
    target->UpdateTarget(0.0f, 7.0f);
    EXPECT_NEAR(target->Offset(), 0.3f, 1e-5f);
    Place({0, 1, 0}, {0, 1, 2});
    target->UpdateTarget(0.0f, 0.5f);
    EXPECT_NEAR(target->Offset(), 0.15f, 1e-5f);

    // Every frame while enabled: the factor is the speed times the frame time.
    target->_cameraPositionSpeed = 2.0f;
    target->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(target->Offset(), 0.15f * (1.0f - 2.0f / 60.0f), 1e-4f);
}

TEST_F(CameraTargetFixture, WithoutBothFightersNothingMoves) {
    Build();  // not initialized: no fighters yet
    target->GetTransform()->SetPosition({1, 2, 3});
    target->SetEnabled(true);
    Frames(3);
    target->InitCameraOffsets();
    EXPECT_FALSE(target->IsStartActive());
    EXPECT_EQ(target->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(rig->AdditionalPositionOffset(), 0.0f);
}

// The start blend runs for its duration of game time with the factor time / duration; a duration
// of 0 places everything at once.
TEST_F(CameraTargetFixture, TheStartBlend) {
    Build();
    level->Initialize();
    Place({0, 1, 0}, {0, 1, 10});
    target->_startMovementDuration = 0.0f;
    target->InitCameraOffsets();
    EXPECT_FALSE(target->IsStartActive());
    EXPECT_NEAR(target->Offset(), 0.3f, 1e-5f);

    target->SetOffset(0.0f);
    target->_startMovementDuration = 1.0f;
    target->_cameraPositionSpeed = 0.0f;  // only the start blend moves it
    target->SetEnabled(true);
    target->InitCameraOffsets();
    EXPECT_TRUE(target->IsStartActive());
    Frames(5);  // factors 1/60 .. 5/60: about a quarter of the way
    EXPECT_TRUE(target->IsStartActive());
    EXPECT_GT(target->Offset(), 0.04f);
    EXPECT_LT(target->Offset(), 0.12f);
    Frames(60);
    EXPECT_FALSE(target->IsStartActive());
    EXPECT_NEAR(target->Offset(), 0.3f, 1e-5f) << "the factor reached 1 before the blend ended";
    target->Dispose();
    EXPECT_FALSE(target->Enabled());
}

// Each entry caps its kind of motion every physics step; a maximum of 0 stops the body.
TEST_F(BattleFixture, TheClampCapsSpeedAndSpinEveryStep) {
    struct Case {
        const char* name;
        ClampType type;
        float max;
        float speed, spin;            // set before the step
        float speedAfter, spinAfter;  // after it
    };
    const Case cases[] = {
        {"velocity capped", ClampType::Velocity, 3.0f, 10.0f, 4.0f, 3.0f, 4.0f},
        {"velocity below the cap", ClampType::Velocity, 3.0f, 2.0f, 4.0f, 2.0f, 4.0f},
        {"spin capped", ClampType::AngularVelocity, 2.0f, 10.0f, 5.0f, 10.0f, 2.0f},
        {"a maximum of 0 stops the body", ClampType::Velocity, 0.0f, 10.0f, 4.0f, 0.0f, 4.0f},
        {"none does nothing", ClampType::None, 0.0f, 10.0f, 4.0f, 10.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Body");
        object->AddComponent<engine::SphereCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        body->SetMaxAngularVelocity(50.0f);
        object->SetActive(false);
        auto* clamper = object->AddComponent<RigidbodyClamper>();
        clamper->_clampInfos = {{c.type, c.max}};
        object->SetActive(true);  // wakes with its entries: the body is found on its object
        ASSERT_EQ(clamper->_rigidbody.Get(), body);
        if (c.type == ClampType::AngularVelocity) {
            EXPECT_FLOAT_EQ(body->MaxAngularVelocity(), c.max);
        }
        body->SetVelocity({0, 0, c.speed});
        body->SetAngularVelocity({c.spin, 0, 0});
        Frames(3);  // at least one physics step
        EXPECT_NEAR(glm::length(body->Velocity()), c.speedAfter, 1e-3f);
        EXPECT_NEAR(glm::length(body->AngularVelocity()), c.spinAfter, 1e-3f);
        engine::Object::DestroyImmediate(object);
    }

    GameObject* bare = GameObject::Create("Bare");
    auto* clamper = bare->AddComponent<RigidbodyClamper>();
    clamper->_clampInfos = {{ClampType::Velocity, 1.0f}, {ClampType::AngularVelocity, 1.0f},
                            {ClampType::Velocity, 2.0f}};
    clamper->SetClampVelocity(5.0f);
    EXPECT_FLOAT_EQ(clamper->_clampInfos[0].MaxValue, 5.0f);
    EXPECT_FLOAT_EQ(clamper->_clampInfos[1].MaxValue, 1.0f);
    EXPECT_FLOAT_EQ(clamper->_clampInfos[2].MaxValue, 5.0f);
    Frames(3);
    EXPECT_FALSE(clamper->Enabled()) << "without a body it switches itself off";
}

TEST_F(BattleFixture, TheFighterLayerMaskIsWorkedOutOnce) {
    const int mask = LayersNames::CharacterLayerMask();
    EXPECT_EQ(mask, 1 << kRagdollLayer);
    engine::LayerMask::SetLayerName(kRagdollLayer, "Moved");
    engine::LayerMask::SetLayerName(20, LayersNames::Ragdoll);
    EXPECT_EQ(LayersNames::CharacterLayerMask(), mask);
    engine::LayerMask::SetLayerName(20, "");
    engine::LayerMask::SetLayerName(kRagdollLayer, LayersNames::Ragdoll);
}

// The start-up step applies its record; -1 entries keep the engine's values. The committed step
// is in the main step list and holds the default preset.
TEST_F(BattleFixture, ThePhysicsPresetIsAppliedAtStartUp) {
    EXPECT_EQ(PhysicsSetupInfo::Optimized().FixedTimeStep, 0.05f);
    EXPECT_EQ(PhysicsSetupInfo::Optimized().DefaultSolverIterations, 2);
    EXPECT_EQ(PhysicsSetupInfo::Optimized().DefaultSolverVelocityIterations, 1);
    EXPECT_EQ(PhysicsSetupInfo::Default().FixedTimeStep, 0.02f);
    EXPECT_EQ(PhysicsSetupInfo::Default().DefaultSolverIterations, 6);

    auto* optimized = engine::ScriptableObject::CreateInstance<PhysicsSetupInitializeEntity>();
    optimized->_physicsSetupInfo = PhysicsSetupInfo::Optimized();
    optimized->TryLoad();
    Frames(2);
    ASSERT_TRUE(optimized->IsFinished());
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.05f);
    EXPECT_EQ(engine::Physics::DefaultSolverIterations(), 2);
    EXPECT_EQ(engine::Physics::DefaultSolverVelocityIterations(), 1);

    auto* keep = engine::ScriptableObject::CreateInstance<PhysicsSetupInitializeEntity>();
    keep->_physicsSetupInfo.FixedTimeStep = 0.01f;
    keep->TryLoad();
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    EXPECT_EQ(engine::Physics::DefaultSolverIterations(), 2) << "-1 keeps the engine's value";
    EXPECT_EQ(keep->_physicsSetupInfo.DefaultSolverIterations, -1) << "the asset keeps its -1";

    auto* committed = engine::Resources::Load<PhysicsSetupInitializeEntity>("Startup/PhysicsSetup");
    ASSERT_NE(committed, nullptr);
    EXPECT_FLOAT_EQ(committed->_physicsSetupInfo.FixedTimeStep, 0.02f);
    EXPECT_EQ(committed->_physicsSetupInfo.DefaultSolverIterations, 6);
    EXPECT_EQ(committed->_physicsSetupInfo.DefaultSolverVelocityIterations, 1);
    committed->TryLoad();
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::Physics::DefaultSolverIterations(), 6);
    auto* steps = engine::Resources::Load<GameLoading::GameInitializeSettings>("Startup/MainInitializeSettings");
    ASSERT_NE(steps, nullptr);
    bool listed = false;
    for (const auto& step : steps->InitializeEntities) listed = listed || step.Get() == committed;
    EXPECT_TRUE(listed);
}

}  // namespace battle_test
