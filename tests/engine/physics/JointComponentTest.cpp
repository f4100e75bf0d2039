// Joint components: breaking with the time scale, fixed joints at run time, drives.
#include <gtest/gtest.h>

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
