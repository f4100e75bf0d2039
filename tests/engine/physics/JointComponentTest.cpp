// Joint components: breaking with the time scale, fixed joints at run time, drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "SceneHelpers.h"

using namespace physics_test;

namespace {

// Pulls its body sideways with a force growing 10 N per game second.
class Puller : public MonoBehaviour {
public:
    void FixedUpdate() override {
        float t = static_cast<float>(Time::FixedTime());
        GetComponent<Rigidbody>()->AddForce({10.0f * t, 0, 0});
    }
};

struct BreakResult {
    int breaks = 0;
    double gameTime = -1;
    bool jointGone = false;
};

BreakResult PullAtTimeScale(float scale) {
    PhysicsScene s;
    Physics::SetGravity({0, 0, 0});
    // What a time manager does: the physics step follows the time scale.
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(0.02f * scale);
    GameObject* box = s.Box("Box", {0, 0, 0});
    auto* joint = box->AddComponent<FixedJoint>();
    joint->SetBreakForce(10.0f);
    box->AddComponent<Puller>();
    auto* log = box->AddComponent<ContactLog>();
    BreakResult r;
    while (Time::GameTime() < 2.0) {
        s.app.Step();
        if (log->jointBreaks > 0 && r.gameTime < 0) r.gameTime = Time::GameTime();
    }
    r.breaks = log->jointBreaks;
    EXPECT_EQ(log->lastBreakForce, 10.0f);
    r.jointGone = box->GetComponent<FixedJoint>() == nullptr;
    return r;
}

}  // namespace

TEST(JointComponentTest, BreaksOnceAtTimeScaleOneAndSlowMotion) {
    BreakResult normal = PullAtTimeScale(1.0f);
    BreakResult slow = PullAtTimeScale(0.05f);
    EXPECT_EQ(normal.breaks, 1);
    EXPECT_EQ(slow.breaks, 1);
    EXPECT_TRUE(normal.jointGone);
    EXPECT_TRUE(slow.jointGone);
    // The pull passes 10 N just after one game second, whatever the step (a frame or two late
    // at the coarse step).
    EXPECT_NEAR(normal.gameTime, 1.0, 0.07);
    EXPECT_NEAR(slow.gameTime, 1.0, 0.02);
}

TEST(JointComponentTest, FixedJointMadeAndRemovedAtRunTime) {
    PhysicsScene s;
    GameObject* arm = s.Box("Arm", {0, 5, 0});
    arm->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* weapon = s.Box("Weapon", {1.0f, 5, 0}, 0.5f, 0.5f);
    s.Steps(5);
    Vector3 start = weapon->GetTransform()->Position();
    auto* joint = weapon->AddComponent<FixedJoint>();
    joint->SetConnectedBody(arm->GetComponent<Rigidbody>());
    s.Steps(50);
    EXPECT_NEAR(glm::length(weapon->GetTransform()->Position() - start), 0.0f, 0.02f);
    EXPECT_NEAR(joint->CurrentForce(), 0.5f * 9.81f, 0.5f) << "it carries the weapon's weight";
    Object::Destroy(joint);
    s.Steps(20);
    EXPECT_LT(weapon->GetTransform()->Position().y, start.y - 0.3f);
}

TEST(JointComponentTest, ConnectedBodyDestroyedLeavesTheJointOnTheWorld) {
    PhysicsScene s;
    GameObject* a = s.Box("A", {0, 5, 0});
    GameObject* b = s.Box("B", {1.2f, 5, 0});
    a->GetComponent<Rigidbody>()->SetIsKinematic(true);
    b->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Rigidbody>());
    s.Steps(5);
    Object::DestroyImmediate(a);
    s.Steps(30);
    EXPECT_NEAR(b->GetTransform()->Position().y, 5.0f, 0.02f);
    EXPECT_EQ(b->GetComponent<FixedJoint>()->ConnectedBody(), nullptr);
}

TEST(JointComponentTest, ConfigurableJointDriveFollowsTargetRotation) {
    PhysicsScene s;
    Physics::SetGravity({0, 0, 0});
    GameObject* limb = GameObject::Create("Limb");
    limb->AddComponent<BoxCollider>()->SetSize({0.2f, 1, 0.2f});
    limb->AddComponent<Rigidbody>();
    auto* j = limb->AddComponent<ConfigurableJoint>();
    j->SetAnchor({0, 0.5f, 0});
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularYMotion(ConfigurableJointMotion::Locked);
    j->SetAngularZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXDrive(JointDrive{30, 3});
    j->SetTargetRotation(glm::angleAxis(glm::radians(40.0f), Vector3(1, 0, 0)));
    s.Steps(250);
    auto angle = [&] {
        Quaternion q = limb->GetTransform()->Rotation();
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    };
    EXPECT_NEAR(angle(), 40.0f, 2.0f);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    j->SetLowAngularXLimit(SoftJointLimit{-10});
    j->SetHighAngularXLimit(SoftJointLimit{10});
    s.Steps(250);
    EXPECT_NEAR(angle(), 10.0f, 1.5f);
}

// A light limb standing on a joint to the world carries a load seven times its own weight
// (a leg under a body): a stiff drive must hold it upright against gravity and bring it back
// after a push, without shaking itself apart.
TEST(JointComponentTest, StiffDriveHoldsAHeavyLoadUprightOnALightLimb) {
    PhysicsScene s;
    GameObject* limb = GameObject::Create("Limb");
    limb->GetTransform()->SetPosition({0, 0.3f, 0});
    limb->AddComponent<BoxCollider>()->SetSize({0.06f, 0.6f, 0.06f});
    limb->AddComponent<Rigidbody>()->SetMass(0.3f);
    auto* j = limb->AddComponent<ConfigurableJoint>();
    j->SetAnchor({0, -0.3f, 0});
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularYMotion(ConfigurableJointMotion::Locked);
    j->SetAngularZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXDrive(JointDrive{3000, 20});
    GameObject* load = s.Box("Load", {0, 0.75f, 0}, 0.2f, 2.0f);
    load->AddComponent<FixedJoint>()->SetConnectedBody(limb->GetComponent<Rigidbody>());
    load->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0.5f});
    auto tilt = [&] {
        const Vector3 up = limb->GetTransform()->Rotation() * Vector3(0, 1, 0);
        return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    };
    float worst = 0, fastest = 0;
    for (int i = 0; i < 250; ++i) {
        s.Steps(1);
        worst = std::max(worst, tilt());
        fastest = std::max(fastest, glm::length(limb->GetComponent<Rigidbody>()->AngularVelocity()));
    }
    EXPECT_LT(worst, 15.0f);   // the push bends it a little
    EXPECT_LT(tilt(), 2.0f);   // and it stands straight again
    EXPECT_LT(fastest, 5.0f);  // no jitter
    EXPECT_GT(load->GetTransform()->Position().y, 0.73f);
}

namespace {

// A chain of four links hanging from the world and swinging, away from a stack of four boxes dropping onto
// the ground; what 40 steps made of them with the given solver iterations, set before the objects are made or
// after their joints and contacts exist.
struct IterationRun {
    std::vector<Vector3> chain, stack;
    float stretch = 0;  // largest gap seen between a link's anchor and its partner's
};

IterationRun RunWithIterations(int iterations, bool setFirst) {
    PhysicsScene s;
    if (setFirst) Physics::SetDefaultSolverIterations(iterations);
    s.Ground();
    std::vector<GameObject*> stack, chain;
    for (int i = 0; i < 4; ++i)
        stack.push_back(s.Box("Stack", {-3 + 0.05f * i, 0.6f + 1.1f * i, 0}));
    GameObject* prev = nullptr;
    for (int i = 0; i < 4; ++i) {
        GameObject* link = s.Box("Link", {3, 5.0f - i, 0}, 0.4f, i == 3 ? 8.0f : 1.0f);
        auto* j = link->AddComponent<ConfigurableJoint>();
        j->SetAnchor({0, 0.5f, 0});
        if (prev) j->SetConnectedBody(prev->GetComponent<Rigidbody>());
        j->SetXMotion(ConfigurableJointMotion::Locked);
        j->SetYMotion(ConfigurableJointMotion::Locked);
        j->SetZMotion(ConfigurableJointMotion::Locked);
        chain.push_back(link);
        prev = link;
    }
    prev->GetComponent<Rigidbody>()->SetVelocity({0, 0, 6});
    s.Steps(1);
    if (!setFirst) Physics::SetDefaultSolverIterations(iterations);
    IterationRun r;
    for (int n = 0; n < 40; ++n) {
        s.Steps(1);
        for (int i = 1; i < 4; ++i) {
            Transform* a = chain[i - 1]->GetTransform();
            Transform* b = chain[i]->GetTransform();
            float gap = glm::length(a->TransformPoint({0, -0.5f, 0}) - b->TransformPoint({0, 0.5f, 0}));
            r.stretch = std::max(r.stretch, gap);
        }
    }
    for (GameObject* g : chain)
        r.chain.push_back(g->GetTransform()->Position());
    for (GameObject* g : stack)
        r.stack.push_back(g->GetTransform()->Position());
    return r;
}

float LargestMove(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        most = std::max(most, glm::length(a[i] - b[i]));
    return most;
}

}  // namespace

// One count for everything: joints keep no count of their own.
TEST(JointComponentTest, SolverIterationsReachJointsAndContactsAlike) {
    IterationRun few = RunWithIterations(2, true);
    IterationRun many = RunWithIterations(20, true);
    EXPECT_GT(LargestMove(few.chain, many.chain), 1e-3f);
    EXPECT_GT(few.stretch, 2.0f * many.stretch) << "fewer passes leave the joints looser";
    EXPECT_GT(LargestMove(few.stack, many.stack), 1e-3f);

    IterationRun late = RunWithIterations(2, false);
    IterationRun lateMany = RunWithIterations(20, false);
    EXPECT_GT(late.stretch, 2.0f * lateMany.stretch) << "a count set after the joints exist reaches them";
    EXPECT_GT(LargestMove(late.stack, lateMany.stack), 1e-3f);
}
