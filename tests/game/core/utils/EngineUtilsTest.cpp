/*
 * Exercises game helpers that write to engine-wide state: layer names, fog settings, solver
 * settings and debug lines. That state is reached through static calls and outlives a single test,
 * so the layer fixture resets the names on both sides and the fog and drawing tests clear what
 * they use before and after. Tests that create objects or run frames first build an Application,
 * and those that need physics call Install on it before they use colliders or solver settings.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/utils/BezierUtils.h"
#include "game/core/utils/DebugUtils.h"
#include "game/core/utils/LayerUtills.h"
#include "game/core/utils/PhysicsUtils.h"
#include "game/core/utils/RendererUtils.h"

using engine::GameObject;
using engine::Vector3;
using namespace Quorvin;

namespace {
// Layer names sit in one static table. Resetting it before and after each test keeps the names of
// one test from resolving in another, which matters for the checks on unregistered names.
class LayerUtillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LayerMask::ResetNames();
        engine::LayerMask::SetLayerName(8, "Ragdoll");
        engine::LayerMask::SetLayerName(9, "Trigger");
    }
    void TearDown() override { engine::LayerMask::ResetNames(); }
};

// -1 means "keep the engine's value". PhysicsUtils cannot know this local type, so its Apply has
// to be generic over the setup it is given.
struct PhysicsSetup {
    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;
};
}  // namespace

TEST_F(LayerUtillsTest, NamesMasksAndBits) {
    EXPECT_EQ(LayerUtills::GetLayer("Ragdoll"), 8);
    // -1 is the answer for an unregistered name. It is not a layer, so callers must test for it
    // before shifting a bit by it.
    EXPECT_EQ(LayerUtills::GetLayer("Nowhere"), -1);
    EXPECT_EQ(LayerUtills::GetLayer(9), "Trigger");
    EXPECT_EQ(LayerUtills::GetLayerMask("Ragdoll"), 1 << 8);
    // The unknown name adds no bit and does not spoil the rest: 256 | 512 = 768.
    EXPECT_EQ(LayerUtills::GetLayerMask(std::vector<std::string>{"Ragdoll", "Trigger", "Nowhere"}),
              (1 << 8) | (1 << 9));
    EXPECT_TRUE(LayerUtills::Contains(1 << 1, 33));  // layer 33 tests bit 1
    EXPECT_TRUE(LayerUtills::Contains(1 << 8, 8));
    EXPECT_FALSE(LayerUtills::Contains(1 << 8, 9));
    const LayerInfo info("Trigger");
    EXPECT_EQ(info.Layer, 9);
    EXPECT_EQ(info.LayerMask, 1 << 9);
}

TEST_F(LayerUtillsTest, SetLayerRecursivelyReachesInactiveChildren) {
    engine::Application app;
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
    // Switched off before the grandchild is added, so a walk over active objects alone would miss
    // both levels.
    hidden->SetActive(false);
    GameObject* deep = GameObject::Create("deep", hidden->GetTransform());
    LayerUtills::SetLayerRecursively(root, 8);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(hidden->Layer(), 8);
    EXPECT_EQ(deep->Layer(), 8);
}

TEST_F(LayerUtillsTest, LocateToNearestLayerPutsTheObjectJustAboveTheGround) {
    engine::Application app;
    engine::physics::Install(app);
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(8);
    // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0.
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    // The ground was moved through its transform and no physics step has run since, so the
    // collider is synced by hand before the query.
    engine::Physics::SyncTransforms();
    GameObject* body = GameObject::Create("body");
    body->GetTransform()->SetPosition({9, 9, 9});
    LayerUtills::LocateToNearestLayer(body->GetTransform(), {2, 0.5f, 3}, 1 << 8);
    // x and z come from the given point, not from the body's old place, and y is the ground's top
    // plus a small lift: 0 + 0.1.
    EXPECT_NEAR(glm::length(body->GetTransform()->Position() - Vector3(2, 0.1f, 3)), 0.0f, 1e-3);
    // Nothing of that layer below: the object stays.
    LayerUtills::LocateToNearestLayer(body->GetTransform(), {0, 0.5f, 0}, 1 << 9);
    EXPECT_NEAR(glm::length(body->GetTransform()->Position() - Vector3(2, 0.1f, 3)), 0.0f, 1e-3);
}

TEST(RendererUtils, FogAppliesAtOnceOrBlendsWhenItStaysOn) {
    engine::Application app;
    engine::RenderSettings::Reset();
    FogConfiguration off;
    off.IsFog = false;
    // Far from the 0.01 that Reset leaves, so a density copied by mistake would show.
    off.Density = 0.9f;
    RendererUtils::ApplyFog(off);
    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.01f);  // only switched off

    FogConfiguration on;
    on.IsFog = true;
    on.Mode = engine::FogMode::Linear;
    on.Start = 10;
    on.End = 50;
    RendererUtils::Apply(on, 1.0f);  // switching on: at once, whatever the time
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 50.0f);
    EXPECT_EQ(engine::RenderSettings::FogMode(), engine::FogMode::Linear);

    FogConfiguration farther = on;
    farther.End = 150;
    // Fog is already on, so this call starts a blend over 1.0 and the end distance is still 50
    // until frames run.
    RendererUtils::Apply(farther, 1.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 50.0f);
    // The band of 80 to 120 surrounds the midpoint of 50 and 150, so the check does not depend on
    // the exact frame times.
    app.RunFrames(31);
    EXPECT_GT(engine::RenderSettings::FogEndDistance(), 80.0f);
    EXPECT_LT(engine::RenderSettings::FogEndDistance(), 120.0f);
    // By now the blend has run out, and the value must be exactly the target, not merely near it.
    app.RunFrames(40);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 150.0f);
    const FogConfiguration now = RendererUtils::CurrentFogConfiguration();
    EXPECT_TRUE(now.IsFog);
    EXPECT_FLOAT_EQ(now.Start, 10.0f);
    engine::RenderSettings::Reset();
}

TEST(PhysicsUtils, NegativeValuesKeepTheEnginesAndAreWrittenBack) {
    engine::Application app;
    engine::physics::Install(app);
    // Read before Apply, because the field left at -1 must end up with this number.
    const int iterations = engine::Physics::DefaultSolverIterations();
    PhysicsSetup setup;
    setup.DefaultSolverVelocityIterations = 3;
    // Values flow both ways: the two negative fields are filled from the engine, while the 3 is
    // pushed into it.
    PhysicsUtils::Apply(setup);
    EXPECT_FLOAT_EQ(setup.FixedTimeStep, engine::Time::FixedDeltaTime());
    EXPECT_EQ(setup.DefaultSolverIterations, iterations);
    EXPECT_EQ(engine::Physics::DefaultSolverVelocityIterations(), 3);
    // No field is negative here, so the setup's own numbers reach the engine.
    PhysicsSetup optimized{0.05f, 2, 1};
    PhysicsUtils::Apply(optimized);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.05f);
    EXPECT_EQ(engine::Physics::DefaultSolverIterations(), 2);
}

TEST(DebugDrawing, PointsAndCurveGuides) {
    engine::Application app;
    // Drops lines left by earlier drawing, as the checks below count the lines and index them from
    // 0.
    engine::DebugDraw::Clear();
    DebugUtils::DrawPoint({1, 2, 3}, engine::Color::red, 1.0f, 0.5f);
    std::vector<engine::DebugLine> lines;
    engine::DebugDraw::Collect(lines);
    ASSERT_EQ(lines.size(), 2u);
    // The point is drawn as an X of two diagonals in the xy plane, reaching 0.5 from the centre on
    // x and y, while z stays 3.
    EXPECT_EQ(lines[0].from, Vector3(0.5f, 1.5f, 3));
    EXPECT_EQ(lines[0].to, Vector3(1.5f, 2.5f, 3));
    EXPECT_EQ(lines[1].from, Vector3(1.5f, 1.5f, 3));
    EXPECT_EQ(lines[1].to, Vector3(0.5f, 2.5f, 3));
    engine::DebugDraw::Clear();
    // Amount 4: t = 0.125, 0.375, 0.625, 0.875, plus the two control lines.
    BezierUtils::DrawDebugLines(BezierDataInfo{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 4}, 0.0f);
    // 4 + 2 = 6. Without the Clear above, the two lines of the point would be counted too.
    EXPECT_EQ(engine::DebugDraw::Count(), 6u);
    engine::DebugDraw::Clear();
}
