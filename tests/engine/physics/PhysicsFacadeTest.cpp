// The static Physics facade over the current application's world.
#include <gtest/gtest.h>

#include "SceneHelpers.h"
#include "engine/particles/ParticleModules.h"

using namespace physics_test;

namespace {

// Adds a collider and no Rigidbody, so the box stays where it is put. The size stays at the
// default one metre cube, which the distances below depend on: a box at z = 5 has its near face at
// 4.5.
GameObject* StaticBox(const std::string& name, Vector3 position, int layer, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->GetTransform()->SetPosition(position);
    g->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
    return g;
}

}  // namespace

// The ray along +z meets a trigger at z = 2, a static box at 5 and a kinematic one at 8. Layer
// names and the trigger setting outlive a single call, so the test puts both back after using
// them.
TEST(PhysicsFacadeTest, RaycastsRespectMasksAndSkipTriggers) {
    PhysicsScene s;
    LayerMask::ResetNames();
    LayerMask::SetLayerName(8, "Ragdoll");
    LayerMask::SetLayerName(9, "Breakable");
    GameObject* trigger = StaticBox("Trigger", {0, 0, 2}, 0, true);
    GameObject* part = StaticBox("Part", {0, 0, 5}, 8);
    GameObject* prop = s.Box("Prop", {0, 0, 8}, 1.0f, 1.0f, 9);
    // Kinematic, so that gravity does not pull the prop off the ray during the step below.
    prop->GetComponent<Rigidbody>()->SetIsKinematic(true);
    s.Steps(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, part->GetComponent<Collider>());
    EXPECT_EQ(hit.GetTransform(), part->GetTransform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask("Breakable")));
    EXPECT_EQ(hit.rigidbody, prop->GetComponent<Rigidbody>());
    // The nearest solid face is at 4.5, so a ray of length 4 passes through the trigger and ends
    // in front of the part.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    // An explicit argument overrides the global setting for this one call; the next block changes
    // the setting itself and passes no argument.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, trigger->GetComponent<Collider>());
    Physics::SetQueriesHitTriggers(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, trigger->GetComponent<Collider>());
    Physics::SetQueriesHitTriggers(false);

    // The distance is in world units, not in multiples of the direction: with the length of 7 left
    // in, the same hit would read 4.5 / 7, about 0.64.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 7}), hit)) << "a camera ray, not unit length";
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, part->GetComponent<Collider>());
    EXPECT_EQ(all[1].collider, prop->GetComponent<Collider>());

    // The sphere spans z from 5.3 to 7.7, so it reaches both the part (up to 5.5) and the prop
    // (from 7.5). Only the mask brings the result down to one.
    std::vector<Collider*> near = Physics::OverlapSphere({0, 0, 6.5f}, 1.2f, LayerMask::GetMask("Ragdoll"));
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], part->GetComponent<Collider>());
    // The centre travels 0.3 above the box tops at y = 0.5, and the radius of 0.5 reaches below
    // them.
    ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, part->GetComponent<Collider>());
    LayerMask::ResetNames();
}

// One box ignores the ground by collider pair, one by layer pair, and the third is the control
// that must land.
TEST(PhysicsFacadeTest, IgnoreCollisionAndLayerCollision) {
    PhysicsScene s;
    GameObject* ground = s.Ground();
    GameObject* ghost = s.Box("Ghost", {0, 1, 0});
    GameObject* solid = s.Box("Solid", {3, 1, 0});
    GameObject* other = s.Box("Other", {6, 1, 0}, 1.0f, 1.0f, 5);
    // The pair has no order: it is set as ghost and ground here and read back the other way round,
    // as is the layer pair below.
    Physics::IgnoreCollision(ghost->GetComponent<Collider>(), ground->GetComponent<Collider>());
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(ground->GetComponent<Collider>(), ghost->GetComponent<Collider>()));
    Physics::IgnoreLayerCollision(5, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 5));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    s.Steps(60);
    EXPECT_LT(ghost->GetTransform()->Position().y, 0.0f);
    EXPECT_NEAR(solid->GetTransform()->Position().y, 0.5f, 0.02f);
    EXPECT_LT(other->GetTransform()->Position().y, 0.0f);
}

// The inner scope ends the first scene before the second is built, so the second must start from
// the defaults.
TEST(PhysicsFacadeTest, SettingsBelongToTheCurrentApplication) {
    {
        PhysicsScene s;
        Physics::SetGravity({0, -1, 0});
        Physics::SetDefaultSolverIterations(2);
        EXPECT_EQ(Physics::DefaultSolverIterations(), 2);
        EXPECT_EQ(Physics::Gravity(), Vector3(0, -1, 0));
    }
    PhysicsScene fresh;
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Physics::DefaultSolverIterations(), 6);
}

// A bare Application has no physics until the first collider is added. Installing again must hand
// back that same system, hence the comparison of addresses.
TEST(PhysicsFacadeTest, InstallIsIdempotentAndComponentsInstallOnTheirOwn) {
    Application app;
    EXPECT_EQ(PhysicsSystem::Find(), nullptr);
    GameObject* g = GameObject::Create("Box");
    g->AddComponent<BoxCollider>();
    ASSERT_NE(PhysicsSystem::Find(), nullptr);
    EXPECT_EQ(&engine::physics::Install(app), PhysicsSystem::Find());
}

TEST(PhysicsFacadeTest, ClosestPointAndBoundsFollowTheTransform) {
    PhysicsScene s;
    GameObject* g = GameObject::Create("Capsule");
    auto* c = g->AddComponent<CapsuleCollider>();
    c->SetRadius(0.5f);
    c->SetHeight(3.0f);
    c->SetCenter({0, 1, 0});
    // No step runs after this move, so both queries have to take the transform as it is now. The
    // capsule reaches 1.5 either way from its centre at y = 1, which is -0.5 to 2.5.
    g->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_NEAR(glm::length(c->ClosestPoint({10, 10, 0}) - Vector3(10, 2.5f, 0)), 0.0f, 1e-4f);
    Bounds b = c->GetBounds();
    EXPECT_NEAR(b.min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(b.max().x, 10.5f, 1e-4f);
}

TEST(PhysicsFacadeTest, ParticlesCollideWithTheWorld) {
    PhysicsScene s;
    GameObject* ground = s.Ground();
    const ParticleWorldCollider& collide = GetParticleWorldCollider();
    ASSERT_TRUE(collide);
    ParticleCollisionHit hit;
    ASSERT_TRUE(collide(ParticleCollisionQuery{{0, 1, 0}, {0, -1, 0}, 0.1f, -1, 256}, hit));
    EXPECT_EQ(hit.collider, ground);
    // The hit point lies on the surface, not at the particle's centre, which is 0.1 above it at
    // contact.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(collide(ParticleCollisionQuery{{0, 1, 0}, {0, 0.5f, 0}, 0.1f, -1, 256}, hit))
        << "stops short";
    EXPECT_FALSE(collide(ParticleCollisionQuery{{0, 1, 0}, {0, -1, 0}, 0.1f, 1 << 4, 256}, hit))
        << "masked out";
}

// The particle hook considers at most `maxCollisionShapes` colliders, the ones nearest the start of
// the move; shapes beyond the limit are ignored.
TEST(PhysicsFacadeTest, ParticleCollisionsConsiderAtMostMaxCollisionShapes) {
    PhysicsScene s;
    StaticBox("beside", {1.2f, 0.0f, 0.0f}, 0);  // near the start, off the path
    GameObject* wall = StaticBox("ahead", {0.0f, 0.0f, 3.0f}, 0);
    const ParticleWorldCollider& collide = GetParticleWorldCollider();
    ASSERT_TRUE(collide);
    struct Case {
        int maxShapes;
        float radius;
        bool hits;
    };
    // The box beside the start is 0.7 away and the wall's face 2.5 away. With a limit of 1 the
    // nearer box takes the only place and the wall goes unseen; with 2 both count. A radius of
    // zero follows the same rule.
    const Case cases[] = {{256, 0.1f, true}, {2, 0.1f, true},  {1, 0.1f, false},
                          {0, 0.1f, false},  {1, 0.0f, false}, {2, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxShapes << " radius " << c.radius);
        ParticleCollisionHit hit;
        const bool found =
            collide(ParticleCollisionQuery{{0, 0, 0}, {0, 0, 5}, c.radius, -1, c.maxShapes}, hit);
        EXPECT_EQ(found, c.hits);
        if (found) {
            EXPECT_EQ(hit.collider, wall);
        }
    }
}
