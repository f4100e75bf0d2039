// A shipped fighter's voxel body cracked by scripted contacts, drawn offscreen: the removed cubes
// leave the body as debris that falls beside it, and the picture shows them where there was only
// background before.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "BattleHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "game/GameTypes.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/Level.h"
#include "game/battle/LevelParticleController.h"
#include "game/battle/VoxelPart.h"
#include "support/TestOutput.h"

using engine::GameObject;
using engine::Vector3;

namespace {

bool IsBackground(glm::u8vec4 p) { return p.r < 12 && p.g < 12 && p.b < 12; }

}  // namespace

TEST(VoxelDebrisPicture, RemovedCubesFallBesideTheFighterAsColouredDebris) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 240;
    o.height = 180;
    o.noFallback = true;
    engine::RenderSystem& render = engine::render::Install(app, o);
    if (render.Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    engine::ParticleSystemManager::Install(app);
    engine::physics::Install(app);
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    engine::RegisterEngineComponents();
    Quorvin::RegisterGameTypes();

    // An invisible floor, a light, and a camera looking across the fight plane.
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->LookAt({-0.5f, -1.0f, 0.3f});
    sun->AddComponent<engine::Light>()->SetIntensity(1.0f);
    GameObject* eye = GameObject::Create("MainCamera");
    eye->GetTransform()->SetPosition({3.0f, 0.9f, 0.0f});
    eye->GetTransform()->LookAt({0, 0.7f, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::black);

    // A battle level that receives the removal passes and plays them with the shipped burst.
    GameObject* levelObject = GameObject::Create("Level");
    auto* level = levelObject->AddComponent<Quorvin::Level>();
    level->_spawnObjectsRoot = GameObject::Create("Spawn", levelObject->GetTransform())->GetTransform();
    auto* particles = levelObject->AddComponent<Quorvin::LevelParticleController>();
    particles->_voxelBreakParticle = engine::Resources::Load<engine::ParticleSystem>("Battle/Effects/VoxelBreak");
    ASSERT_NE(particles->_voxelBreakParticle.Get(), nullptr);
    level->_levelParticleController = particles;
    particles->Initialize();

    GameObject* fighterTemplate = battle_test::LoadTemplate("Battle/Fighters/EnemyBrute");
    ASSERT_NE(fighterTemplate, nullptr);
    GameObject* fighter = engine::Instantiate(fighterTemplate);
    auto* character = fighter->GetComponent<Quorvin::CharacterBase>();
    ASSERT_NE(character, nullptr);
    character->SetOwnerLevel(level);
    Quorvin::CollisionRoot* body = character->GetCollisionRoot();
    ASSERT_NE(body, nullptr);
    body->Initialize();  // kinematic until a match: the body holds its pose for the pictures
    app.RunFrames(2);

    engine::Image before;
    render.CaptureNextFrame([&](const engine::Image& img) { before = img; });
    app.Step();
    ASSERT_FALSE(before.Empty());

    // Three rounds of contacts on the torso, hips and thighs, each round followed by the body's
    // own removal pass; the pushes go toward the camera's left and right.
    int removed = 0;
    const auto& parts = body->Parts();
    for (int round = 0; round < 3; ++round) {
        for (int index : {0, 1, 9, 12}) {
            Quorvin::CollisionPart* part = parts.at(static_cast<std::size_t>(index)).Get();
            ASSERT_NE(part, nullptr);
            const float side = (index % 2 == 0) ? 1.0f : -1.0f;
            Quorvin::VoxelCollideInfo hit;
            hit.Impulse = Vector3(0, 0, 5.0f * side);
            hit.Point = part->GetTransform()->Position() + Vector3(0.05f * round, 0.05f * round, -0.1f * side);
            part->HandleDamage(hit);
        }
        app.Step();
    }
    for (const auto& ref : parts)
        if (Quorvin::VoxelPart* voxel = ref.Get() ? ref.Get()->GetVoxelPart() : nullptr)
            removed += static_cast<int>(voxel->Blocks().size()) - voxel->AliveBlocksCount();
    EXPECT_GT(removed, 20);
    app.RunFrames(90);  // the debris falls and settles

    int debrisParticles = 0;
    for (engine::ParticleSystem* burst : particles->CreatedParticles()) debrisParticles += burst->particleCount();
    EXPECT_EQ(debrisParticles, removed);

    engine::Image after;
    render.CaptureNextFrame([&](const engine::Image& img) { after = img; });
    const std::string shot = test::OutputFile("voxel-debris.png");
    render.RequestScreenshot(shot);
    app.Step();
    ASSERT_FALSE(after.Empty());
    EXPECT_TRUE(render.LastScreenshotWritten());

    // Coloured pixels where the first picture had background: the debris beside the body.
    int appeared = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (IsBackground(before.Pixel(x, y)) && !IsBackground(after.Pixel(x, y))) ++appeared;
    EXPECT_GT(appeared, 60) << "no debris drawn";
    particles->Dispose();
}
