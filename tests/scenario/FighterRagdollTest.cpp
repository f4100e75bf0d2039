// The shipped fighter ragdolls on a shipped arena, with physics alone: they stand, they can be
// dragged by the hand the way the movement drives them, and two of them pressed together stay
// in one piece at the engine's physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BattleHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/base/QuaternionMath.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "support/TestOutput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "game/core/camera/CameraController.h"

using battle_test::Find;
using battle_test::JointWatch;
using engine::GameObject;
using engine::Vector3;

namespace {

struct RagdollFixture : ::testing::Test {
    void SetUp() override {
        // The shipped content, as the source tree holds it.
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        engine::RegisterEngineComponents();
        Quorvin::RegisterGameTypes();
        engine::TweenSystem::Install(app);
        GameObject* level = battle_test::LoadTemplate("Battle/Levels/Level01");
        ASSERT_NE(level, nullptr);
        arena = engine::Instantiate(level);
    }

    GameObject* Spawn(const std::string& name, float z, float yaw) {
        GameObject* t = battle_test::LoadTemplate("Battle/Fighters/" + name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return nullptr;
        return engine::Instantiate(t, Vector3(0, 0, z), engine::quat::Euler(0, yaw, 0));
    }

    // Runs `seconds` of frames; before every physics step `steer` may set velocities.
    template <typename Steer>
    void Run(float seconds, Steer steer) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            steer();
            app.Step();
        }
    }
    void Run(float seconds) {
        Run(seconds, [] {});
    }

    // Sets a body's velocity as the movement does: toward `direction` at `speed`, with one step of
    // gravity taken off.
    static void Drag(engine::Rigidbody* body, Vector3 direction, float speed) {
        body->SetVelocity(glm::normalize(direction) * speed - engine::Physics::Gravity() * engine::Time::FixedDeltaTime());
    }

    engine::Application app;
    engine::PhysicsSystem& physics = engine::physics::Install(app);
    GameObject* arena = nullptr;
};

}  // namespace

TEST_F(RagdollFixture, EveryFighterSettlesOnTheFloorInOnePiece) {
    for (const char* name : battle_test::kFighters) {
        SCOPED_TRACE(name);
        GameObject* fighter = Spawn(name, 0.0f, 0.0f);
        ASSERT_NE(fighter, nullptr);
        JointWatch joints(fighter);
        EXPECT_EQ(joints.Count(), 14u);  // fifteen parts in one tree
        const float hipsHeight = Find(fighter, "Hips")->Position().y;
        const float headHeight = Find(fighter, "Head")->Position().y;
        Run(3.0f);
        EXPECT_LT(joints.WorstGap(), 0.04f);
        EXPECT_LT(battle_test::FastestBody(fighter), 1.5f);  // settled, not jittering
        // Nothing sank through the floor, and it stands on its legs: hips and head near their
        // standing heights, not sitting on the floor.
        for (engine::Rigidbody* b : fighter->GetComponentsInChildren<engine::Rigidbody>())
            EXPECT_GT(b->GetTransform()->Position().y, -0.02f) << b->GetGameObject()->Name();
        EXPECT_GT(Find(fighter, "Hips")->Position().y, hipsHeight * 0.9f);
        EXPECT_GT(Find(fighter, "Head")->Position().y, headHeight * 0.9f);
        engine::Object::DestroyImmediate(fighter);
    }
}

// A blow to the chest rocks the fighter, and its joints stand it up again.
TEST_F(RagdollFixture, AHitFighterWobblesAndStandsUpAgain) {
    GameObject* fighter = Spawn("EnemyBrute", 0.0f, 180.0f);
    ASSERT_NE(fighter, nullptr);
    Run(1.0f);
    engine::Transform* head = Find(fighter, "Head");
    const float headHeight = head->Position().y;
    const float headZ = head->Position().z;
    engine::Rigidbody* torso = Find(fighter, "Torso")->GetGameObject()->GetComponent<engine::Rigidbody>();
    torso->SetVelocity({0, 0, 4.0f});
    float furthest = 0.0f;
    Run(3.0f, [&] { furthest = std::max(furthest, std::abs(head->Position().z - headZ)); });
    EXPECT_GT(furthest, 0.1f);  // it rocked
    EXPECT_GT(head->Position().y, headHeight * 0.9f);
    EXPECT_LT(battle_test::FastestBody(fighter), 1.5f);
}

TEST_F(RagdollFixture, ADraggedHandPullsTheWholeBodyAlong) {
    GameObject* fighter = Spawn("PlayerFighter", -1.5f, 0.0f);
    ASSERT_NE(fighter, nullptr);
    JointWatch joints(fighter);
    engine::Rigidbody* hand = Find(fighter, "ForeArmR")->GetGameObject()->GetComponent<engine::Rigidbody>();
    const float hipsStart = Find(fighter, "Hips")->Position().z;
    float worstGap = 0.0f, fastest = 0.0f;
    Run(1.5f, [&] {
        Drag(hand, {0, 0.3f, 1}, 3.0f);
        worstGap = std::max(worstGap, joints.WorstGap());
        fastest = std::max(fastest, battle_test::FastestBody(fighter));
    });
    EXPECT_GT(Find(fighter, "Hips")->Position().z, hipsStart + 1.0f);
    EXPECT_LT(worstGap, 0.08f);
    EXPECT_LT(fastest, 12.0f);
}

TEST_F(RagdollFixture, TwoFightersPushedIntoEachOtherStayInOnePiece) {
    GameObject* player = Spawn("PlayerFighter", -1.3f, 0.0f);
    GameObject* enemy = Spawn("EnemyBrute", 1.3f, 180.0f);
    ASSERT_TRUE(player && enemy);
    JointWatch playerJoints(player), enemyJoints(enemy);
    engine::Rigidbody* a = Find(player, "ForeArmR")->GetGameObject()->GetComponent<engine::Rigidbody>();
    engine::Rigidbody* b = Find(enemy, "ForeArmR")->GetGameObject()->GetComponent<engine::Rigidbody>();
    float worstGap = 0.0f, fastest = 0.0f;
    Run(4.0f, [&] {
        Drag(a, b->GetTransform()->Position() - a->GetTransform()->Position(), 3.0f);
        Drag(b, a->GetTransform()->Position() - b->GetTransform()->Position(), 3.0f);
        worstGap = std::max({worstGap, playerJoints.WorstGap(), enemyJoints.WorstGap()});
        fastest = std::max({fastest, battle_test::FastestBody(player), battle_test::FastestBody(enemy)});
    });
    EXPECT_LT(worstGap, 0.15f);
    EXPECT_LT(fastest, 15.0f);
    // Neither went through the other.
    EXPECT_LT(Find(player, "Hips")->Position().z, Find(enemy, "Hips")->Position().z);
}

// The level's own camera on a phone-shaped screen, in both presets: before the fight ("Menu",
// over the spawn midpoint) and in it ("Game", following the player): both fighters in view, the
// player's blue shirt on the left and the enemy's brown skin on the right, in the fight the pair
// centred.
TEST_F(RagdollFixture, TheLevelCameraCentresBothFightersOnAPortraitScreen) {
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 540;
    o.height = 960;
    engine::RenderSystem& render = engine::render::Install(app, o);
    if (render.Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    const float playerZ = Find(arena, "PlayerSpawn")->Position().z;
    const float enemyZ = Find(arena, "EnemySpawn")->Position().z;
    GameObject* player = Spawn("PlayerFighter", playerZ, 0.0f);
    GameObject* enemy = Spawn("EnemyBrute", enemyZ, 180.0f);
    ASSERT_TRUE(player && enemy);
    auto* rig = arena->GetComponentInChildren<Quorvin::CameraController>();
    ASSERT_NE(rig, nullptr);
    Run(0.5f);
    struct Case {
        const char* preset;
        engine::Transform* target;
    };
    for (const Case& c : {Case{"Menu", Find(arena, "CameraStartPoint")}, Case{"Game", Find(player, "Center")}}) {
        SCOPED_TRACE(c.preset);
        rig->SetCurrentTarget(c.target);
        rig->SetNewCameraInfo(c.preset, {}, {}, true);
        rig->Refresh();
        engine::Image picture;
        render.CaptureNextFrame([&](const engine::Image& img) { picture = img; });
        app.Step();
        ASSERT_EQ(picture.Width(), 540);
        picture.WritePng(test::OutputFile(std::string("battle/level01-camera-") + c.preset + ".png"));
        double blueX = 0, skinX = 0;
        int blue = 0, skin = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const auto p = picture.Pixel(x, y);
                if (p.b > 150 && p.b > p.r + 80 && p.b > p.g + 30) blueX += x, ++blue;
                // Skin on the right half only: the arena's wooden props come close to its colour.
                if (x >= picture.Width() / 2 && p.r > 150 && p.r > p.g + 40 && p.g > 80 && p.b < 120)
                    skinX += x, ++skin;
            }
        ASSERT_GT(blue, 80);  // the player's shirt
        ASSERT_GT(skin, 80);  // the enemy's bare arms and head
        blueX /= blue;
        skinX /= skin;
        EXPECT_LT(blueX, picture.Width() / 2);
        // In the fight the two stand about as far from the middle on either side.
        if (std::string(c.preset) == "Game") {
            EXPECT_NEAR(picture.Width() / 2 - blueX, skinX - picture.Width() / 2, 60.0) << blueX << " " << skinX;
        }
    }
}
