// Rigidbody and collider components inside the frame loop.
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtx/quaternion.hpp>

#include "SceneHelpers.h"

using namespace physics_test;

TEST(RigidbodyComponentTest, BoxComesToRestOnPlaneAndItsTransformFollows) {
    PhysicsScene s;
    s.Ground();
    GameObject* box = s.Box("Box", {0, 3, 0});
    s.Steps(300);
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    // Exact equality, since the transform has to be a copy of the body's position and not a value
    // worked out separately.
    EXPECT_EQ(box->GetComponent<Rigidbody>()->Position(), box->GetTransform()->Position());
}

// Whole frames are run here instead of physics steps, because it is the frame loop that turns
// scaled time into steps. At scale zero no time builds up, so the step count stays at zero.
TEST(RigidbodyComponentTest, TimeScaleZeroRunsNoStep) {
    PhysicsScene s;
    GameObject* box = s.Box("Box", {0, 3, 0});
    Time::SetTimeScale(0.0f);
    s.app.RunFrames(30);
    EXPECT_EQ(s.StepCount(), 0u);
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0, 3, 0));
    Time::SetTimeScale(1.0f);
    s.app.RunFrames(30);
    EXPECT_GT(s.StepCount(), 20u);
    EXPECT_LT(box->GetTransform()->Position().y, 3.0f);
}

TEST(RigidbodyComponentTest, KinematicSwitchKeepsThePose) {
    PhysicsScene s;
    GameObject* box = s.Box("Box", {0, 5, 0});
    box->GetTransform()->SetRotation(glm::angleAxis(0.4f, glm::normalize(Vector3(1, 1, 0))));
    auto* rb = box->GetComponent<Rigidbody>();
    // An off-centre mass keeps the body's origin and its centre of mass apart, so a switch that
    // mixed them up would shift the transform.
    rb->SetCenterOfMass({0.3f, -0.2f, 0.1f});
    rb->SetAngularVelocity({1, 2, 0});
    s.Steps(15);
    Vector3 p = box->GetTransform()->Position();
    Quaternion q = box->GetTransform()->Rotation();
    rb->SetIsKinematic(true);
    s.Steps(20);
    EXPECT_EQ(box->GetTransform()->Position(), p);
    EXPECT_EQ(box->GetTransform()->Rotation(), q);
    rb->SetIsKinematic(false);
    EXPECT_EQ(rb->Velocity(), Vector3(0.0f));
    s.Steps(1);
    // From rest, one step of gravity moves the box about 0.004. Had it kept the roughly 2.9 m/s
    // gained in the first 15 steps, it would move about 0.06 and fail.
    EXPECT_NEAR(glm::length(box->GetTransform()->Position() - p), 0.0f, 0.01f) << "starts from rest";
    s.Steps(10);
    EXPECT_LT(box->GetTransform()->Position().y, p.y - 0.1f);
}

TEST(RigidbodyComponentTest, KinematicBodyFollowsItsTransformAndMovePosition) {
    PhysicsScene s;
    Physics::SetGravity({0, 0, 0});
    GameObject* pusher = s.Box("Pusher", {0, 0, 0});
    pusher->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({2, 0, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    for (int i = 1; i <= 25; ++i) {
        // Writing the transform of a kinematic body has to act as a movement and not just a new
        // place, so that contacts push the ball. The pusher's face ends at 1.25 + 0.5 = 1.75,
        // which forces the ball's centre to about 2.25.
        pusher->GetTransform()->SetPosition({0.05f * i, 0, 0});
        s.Steps(1);
    }
    EXPECT_GT(ball->GetTransform()->Position().x, 2.1f) << "pushed by the moving transform";
    auto* rb = pusher->GetComponent<Rigidbody>();
    // This is the opposite direction: the move is given to the body, and the next step writes the
    // result to the transform.
    rb->MovePosition({3, 0, 0});
    s.Steps(1);
    EXPECT_NEAR(pusher->GetTransform()->Position().x, 3.0f, 1e-5f) << "the transform followed the move";
}

// A transform changed from outside wins over the body's own pose at the next step. The box then
// falls for that one step, so y ends slightly below 4 and not exactly on it.
TEST(RigidbodyComponentTest, MovedTransformTeleportsADynamicBody) {
    PhysicsScene s;
    s.Ground();
    GameObject* box = s.Box("Box", {0, 0.5f, 0});
    s.Steps(5);
    box->GetTransform()->SetPosition({10, 4, 0});
    s.Steps(1);
    Vector3 p = box->GetTransform()->Position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_LT(p.y, 4.0f);
    EXPECT_GT(p.y, 3.9f);
}

TEST(RigidbodyComponentTest, ChildCollidersFormOneCompoundBody) {
    PhysicsScene s;
    s.Ground();
    GameObject* root = GameObject::Create("Dumbbell");
    root->GetTransform()->SetPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    // The children come after the Rigidbody and have none of their own, so each collider has to
    // find the body on its parent. Equal spheres at -1 and 1 put the centre of mass at the root's
    // origin.
    for (float x : {-1.0f, 1.0f}) {
        GameObject* end = GameObject::Create("End", root->GetTransform());
        end->GetTransform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    EXPECT_EQ(rb->AttachedColliders().size(), 2u);
    for (Collider* c : rb->AttachedColliders())
        EXPECT_EQ(c->AttachedRigidbody(), rb);
    EXPECT_NEAR(glm::length(rb->CenterOfMass()), 0.0f, 1e-5f);
    s.Steps(200);
    // Resting on both balls: the centre sits one radius up, level.
    EXPECT_NEAR(root->GetTransform()->Position().y, 0.5f, 0.02f);
    // The height of the root's x axis in world space is the slope of the bar between the balls;
    // zero means level.
    EXPECT_NEAR(std::abs((root->GetTransform()->Rotation() * Vector3(1, 0, 0)).y), 0.0f, 0.02f);

    // Without the body the children stay behind as static colliders.
    Object::DestroyImmediate(rb);
    for (Collider* c : root->GetComponentsInChildren<Collider>())
        EXPECT_EQ(c->AttachedRigidbody(), nullptr);
    // The ball's top is at y = 1, so this small box comes to rest with its centre near 1.25. If
    // the ball were gone, it would fall on to the ground and end near 0.25.
    GameObject* box = s.Box("Box", {1, 3, 0}, 0.5f);
    s.Steps(40);
    EXPECT_GT(box->GetTransform()->Position().y, 1.0f) << "it landed on the ball that stayed";
}

// Writing the parent's new pose also carries its child transforms along. The child has a body of
// its own, so its world pose must be kept: it ends at (0, 1, 3), not at (1, 1, 3).
TEST(RigidbodyComponentTest, NestedBodiesAreWrittenBackInTheirOwnPlaces) {
    PhysicsScene s;
    Physics::SetGravity({0, 0, 0});
    GameObject* parent = s.Box("Parent", {0, 0, 0});
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({0, 0, 3});
    child->AddComponent<BoxCollider>();
    child->AddComponent<Rigidbody>();
    parent->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    child->GetComponent<Rigidbody>()->SetVelocity({0, 1, 0});
    s.Steps(50);  // one second
    EXPECT_NEAR(glm::length(parent->GetTransform()->Position() - Vector3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(child->GetTransform()->Position() - Vector3(0, 1, 3)), 0.0f, 1e-3f);
    // A collider belongs to the nearest Rigidbody upwards, which here is on its own object and not
    // on the parent.
    EXPECT_EQ(child->GetComponent<Collider>()->AttachedRigidbody(), child->GetComponent<Rigidbody>());
}

TEST(RigidbodyComponentTest, StaticColliderMovedByItsTransform) {
    PhysicsScene s;
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->GetTransform()->SetPosition({0, 0, 0});
    shelf->AddComponent<BoxCollider>()->SetSize({4, 0.2f, 4});
    GameObject* box = s.Box("Box", {0, 1, 0});
    s.Steps(100);
    // The shelf is 0.2 thick, so its top is at 0.1 and the box's centre rests 0.5 above that. With
    // the shelf 2 m lower the same sum gives -1.4.
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.6f, 0.03f);
    shelf->GetTransform()->SetPosition({0, -2, 0});
    // A sleeping body is not simulated and would stay in the air after its support is moved away,
    // so it is woken by hand.
    box->GetComponent<Rigidbody>()->WakeUp();
    s.Steps(100);
    EXPECT_NEAR(box->GetTransform()->Position().y, -1.4f, 0.03f);
}

TEST(RigidbodyComponentTest, ScaleAndLayerChangesReachTheWorld) {
    PhysicsScene s;
    s.Ground();
    GameObject* box = s.Box("Box", {0, 3, 0});
    // The scale is changed after the collider exists, so the shape in the world has to be made
    // anew before the box lands.
    box->GetTransform()->SetLocalScale(Vector3(2.0f));
    s.Steps(200);
    EXPECT_NEAR(box->GetTransform()->Position().y, 1.0f, 0.03f) << "a 2 m box rests 1 m up";
    EXPECT_NEAR(box->GetComponent<Collider>()->GetBounds().size().x, 2.0f, 1e-3f);
    // The layer pair is switched off while the box still rests on the ground as layer 0. The later
    // layer change must end that contact too, not just prevent new ones.
    Physics::IgnoreLayerCollision(0, 7);
    box->SetLayer(7);
    box->GetComponent<Rigidbody>()->WakeUp();
    s.Steps(30);
    EXPECT_LT(box->GetTransform()->Position().y, 0.0f) << "on layer 7 it no longer meets the ground";
}

// Disabling the collider leaves the Rigidbody in place, so the box still falls, now with nothing
// to stop it. Its bounds become empty.
TEST(RigidbodyComponentTest, DisablingAColliderTakesItOut) {
    PhysicsScene s;
    s.Ground();
    GameObject* box = s.Box("Box", {0, 0.5f, 0});
    s.Steps(10);
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    box->GetComponent<Rigidbody>()->WakeUp();
    s.Steps(30);
    EXPECT_LT(box->GetTransform()->Position().y, 0.0f);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->GetBounds().size(), Vector3(0.0f));
}

TEST(RigidbodyComponentTest, DeactivatedObjectLeavesAndReturns) {
    PhysicsScene s;
    s.Ground();
    GameObject* box = s.Box("Box", {0, 2, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    // The mass is set before the object is deactivated. The body is gone while the object is
    // inactive, so the component has to hold the value and give it to the new body.
    rb->SetMass(4.0f);
    box->SetActive(false);
    EXPECT_FALSE(rb->HasBody());
    s.Steps(50);
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0, 2, 0));
    box->SetActive(true);
    EXPECT_TRUE(rb->HasBody());
    EXPECT_EQ(rb->Mass(), 4.0f);
    s.Steps(150);
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.02f);
}

TEST(RigidbodyComponentTest, MaximumAngularVelocityHolds) {
    PhysicsScene s;
    Physics::SetGravity({0, 0, 0});
    GameObject* spinner = s.Box("Spinner", {0, 0, 0});
    auto* rb = spinner->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->MaxAngularVelocity(), 7.0f);
    rb->SetMaxAngularVelocity(2.0f);
    // The cap is checked after every step, because each new torque drives the spin past it again.
    // The final check makes sure that the body sits at the limit and was not simply stopped.
    for (int i = 0; i < 20; ++i) {
        rb->AddTorque({0, 50, 0}, ForceMode::Impulse);
        s.Steps(1);
        EXPECT_LE(glm::length(rb->AngularVelocity()), 2.0f + 1e-4f);
    }
    EXPECT_NEAR(glm::length(rb->AngularVelocity()), 2.0f, 1e-3f);
}

namespace {

// A small jointed, stacked, tumbling scene through the components; the poses after 1,000 steps.
// Listening puts a contact listener on every body and the ground.
std::vector<Vector3> RunScene(bool listening = false) {
    // The scene is local, so its application ends with the function and the next run starts from a
    // new one. Positions are returned by value and outlive the objects they came from.
    PhysicsScene s;
    GameObject* ground = s.Ground();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i)
        objects.push_back(s.Box("Stack", {0.1f * i, 0.5f + 1.02f * i, 0}));
    GameObject* prev = nullptr;
    for (int i = 0; i < 4; ++i) {
        GameObject* link = s.Box("Link", {3, 5.0f - i, 0}, 0.4f);
        auto* j = link->AddComponent<ConfigurableJoint>();
        j->SetAnchor({0, 0.5f, 0});
        // The first link has no connected body; each later one is tied to the link before it, so
        // the four form one chain.
        if (prev) j->SetConnectedBody(prev->GetComponent<Rigidbody>());
        j->SetXMotion(ConfigurableJointMotion::Locked);
        j->SetYMotion(ConfigurableJointMotion::Locked);
        j->SetZMotion(ConfigurableJointMotion::Locked);
        objects.push_back(link);
        prev = link;
    }
    prev->GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
    // The five stack boxes were added first, so index 4 is the top one.
    objects[4]->GetComponent<Rigidbody>()->SetAngularVelocity({1, 0, 2});
    int heard = 0;
    if (listening) {
        ground->AddComponent<ContactLog>();
        // All the listeners add to one counter, which shows that contacts were reported but not by
        // whom.
        for (GameObject* g : objects)
            g->AddComponent<ContactLog>()->onEnter = [&heard](const Collision&) { ++heard; };
    }
    s.Steps(1000);
    // With no contact reported, a comparison against the silent run would prove nothing.
    if (listening) {
        EXPECT_GT(heard, 0) << "the listeners heard the run";
    }
    std::vector<Vector3> poses;
    for (GameObject* g : objects)
        poses.push_back(g->GetTransform()->Position());
    return poses;
}

}  // namespace

TEST(RigidbodyComponentTest, IdenticalRunsGiveIdenticalPoses) {
    std::vector<Vector3> a = RunScene();
    std::vector<Vector3> b = RunScene();
    ASSERT_EQ(a.size(), b.size());
    // The bytes are compared because == on floats takes 0.0 and -0.0 as equal, which would hide a
    // difference between the runs.
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(Vector3)), 0) << i << ": " << a[i].x << " vs " << b[i].x;
}

// Contacts that are listened to are reported, never fed back: the same poses bit for bit, run
// after run, and the same as without listeners.
TEST(RigidbodyComponentTest, ListenersDoNotChangeTheRun) {
    // Two listening runs are made so that the causes can be told apart: if a and b differ,
    // listening makes the run unstable; if they agree but differ from the quiet run, listening
    // feeds back into the simulation.
    std::vector<Vector3> quiet = RunScene(false);
    std::vector<Vector3> a = RunScene(true);
    std::vector<Vector3> b = RunScene(true);
    ASSERT_EQ(a.size(), quiet.size());
    ASSERT_EQ(b.size(), quiet.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(Vector3)), 0) << i << ": " << a[i].x << " vs " << b[i].x;
        EXPECT_EQ(std::memcmp(&a[i], &quiet[i], sizeof(Vector3)), 0)
            << i << ": " << a[i].x << " vs " << quiet[i].x;
    }
}
