// Configurable and fixed joints: breaking, drives, limits, run-time changes.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "WorldHelpers.h"

using namespace engine::physics::detail;
using namespace engine::physics::detail::testing;

namespace {

JointDesc LockedToWorld(BodyId body) {
    JointDesc j = FixedJointDesc(body, {});
    return j;
}

struct BreakRun {
    int breaks = 0;
    float breakTime = -1;  // game seconds
};

// A body held to the world, pulled with a force growing by `rate` N/s (force mode, so the
// same in any step), for two game seconds.
BreakRun PullUntilBreak(float dt, float breakForce, float breakTorque, bool twist) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyAndCollider b = AddBox(w, {0, 0, 0});
    JointDesc jd = LockedToWorld(b.body);
    jd.breakForce = breakForce;
    jd.breakTorque = breakTorque;
    JointId joint = w.CreateJoint(jd);
    BreakRun run;
    int steps = static_cast<int>(std::lround(2.0f / dt));
    for (int i = 0; i < steps; ++i) {
        float t = i * dt;
        if (twist)
            w.AddTorque(b.body, {0, 10.0f * t, 0});
        else
            w.AddForce(b.body, {10.0f * t, 0, 0});
        w.Step(dt);
        for (const JointBreakEvent& e : w.JointBreakEvents()) {
            EXPECT_EQ(e.joint, joint);
            EXPECT_EQ(e.breakForce, breakForce);
            ++run.breaks;
            run.breakTime = (i + 1) * dt;
        }
    }
    EXPECT_EQ(w.IsJointBroken(joint), run.breaks > 0);
    return run;
}

}  // namespace

TEST(JointTest, BreaksOnceAtTheSameForceWhateverTheStep) {
    // At time scale 1 the fixed step is 0.02 s; at 0.05 it is 0.001 s.
    for (bool twist : {false, true}) {
        BreakRun normal = twist ? PullUntilBreak(0.02f, kInfinity, 5.0f, true)
                                : PullUntilBreak(0.02f, 10.0f, kInfinity, false);
        BreakRun slow = twist ? PullUntilBreak(0.001f, kInfinity, 5.0f, true)
                              : PullUntilBreak(0.001f, 10.0f, kInfinity, false);
        EXPECT_EQ(normal.breaks, 1);
        EXPECT_EQ(slow.breaks, 1);
        // The load reaches the threshold at t = 1 s (10 N) or 0.5 s (5 N·m).
        float expected = twist ? 0.5f : 1.0f;
        EXPECT_NEAR(normal.breakTime, expected, 0.05f) << twist;
        EXPECT_NEAR(slow.breakTime, expected, 0.01f) << twist;
        // Strong enough: never breaks.
        EXPECT_EQ(PullUntilBreak(0.001f, 25.0f, 25.0f, twist).breaks, 0);
    }
}

TEST(JointTest, HangingWeightBreaksAWeakJointAndFalls) {
    PhysicsWorld w;
    BodyAndCollider b = AddBox(w, {0, 5, 0}, 0.5f, 2.0f);
    JointDesc jd = LockedToWorld(b.body);
    jd.anchor = {0, 0.25f, 0};
    jd.breakForce = 2.0f * 9.81f * 1.5f;  // holds the weight
    JointId joint = w.CreateJoint(jd);
    StepN(w, 50);
    EXPECT_FALSE(w.IsJointBroken(joint));
    EXPECT_NEAR(w.BodyPose(b.body).position.y, 5.0f, 0.01f);
    float force, torque;
    w.JointLoad(joint, force, torque);
    EXPECT_NEAR(force, 2.0f * 9.81f, 0.5f);

    JointDesc weaker = *w.GetJointDesc(joint);
    weaker.breakForce = 2.0f * 9.81f * 0.5f;
    w.SetJointDesc(joint, weaker);
    w.Step(kStep);
    ASSERT_EQ(w.JointBreakEvents().size(), 1u);
    StepN(w, 25);
    EXPECT_TRUE(w.JointBreakEvents().empty()) << "reported once";
    EXPECT_LT(w.BodyPose(b.body).position.y, 4.0f);
}

TEST(JointTest, FixedJointMadeAndDestroyedAtRunTime) {
    PhysicsWorld w;
    BodyAndCollider holder = AddBox(w, {0, 5, 0});
    w.SetKinematic(holder.body, true);
    BodyAndCollider held = AddBox(w, {1.2f, 5, 0}, 0.5f);
    StepN(w, 10);  // falls a little first
    glm::vec3 start = w.BodyPose(held.body).position;
    ASSERT_LT(start.y, 4.95f);
    JointId joint = w.CreateJoint(FixedJointDesc(held.body, holder.body));
    StepN(w, 50);
    EXPECT_NEAR(glm::length(w.BodyPose(held.body).position - start), 0.0f, 0.02f);
    // Moving the holder carries the held body along.
    for (int i = 1; i <= 50; ++i) {
        w.MoveBodyPosition(holder.body, {0.02f * i, 5, 0});
        w.Step(kStep);
    }
    EXPECT_NEAR(w.BodyPose(held.body).position.x, start.x + 1.0f, 0.05f);
    w.DestroyJoint(joint);
    EXPECT_FALSE(w.IsValid(joint));
    StepN(w, 20);
    EXPECT_LT(w.BodyPose(held.body).position.y, start.y - 0.5f);
}

namespace {

// A free-hanging body on a ball joint (linear locked), without gravity, driven about joint x.
struct DrivenJoint {
    PhysicsWorld w;
    BodyId body;
    JointId joint;

    explicit DrivenJoint(JointMotion angularX = JointMotion::Free) {
        w.SetGravity({0, 0, 0});
        body = AddBody(w, BoxShape({0.2f, 1.0f, 0.2f}), {0, 0, 0}).body;
        JointDesc j;
        j.body = body;
        j.anchor = {0, 0.5f, 0};
        j.xMotion = j.yMotion = j.zMotion = JointMotion::Locked;
        j.angularXMotion = angularX;
        j.angularYMotion = j.angularZMotion = JointMotion::Locked;
        j.lowAngularXLimit.limit = -20;
        j.highAngularXLimit.limit = 20;
        j.angularXDrive.positionSpring = 20;
        j.angularXDrive.positionDamper = 2;
        joint = w.CreateJoint(j);
    }
    void Target(float degrees) {
        JointDesc j = *w.GetJointDesc(joint);
        j.targetRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
        w.SetJointDesc(joint, j);
    }
    float AngleDegrees() const {
        glm::quat q = w.BodyPose(body).rotation;
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    }
};

}  // namespace

TEST(JointTest, AngularDriveTurnsTowardsTheTargetRotation) {
    DrivenJoint d;
    d.Target(45);
    StepN(d.w, 300);
    EXPECT_NEAR(d.AngleDegrees(), 45.0f, 2.0f);
    d.Target(-30);
    StepN(d.w, 300);
    EXPECT_NEAR(d.AngleDegrees(), -30.0f, 2.0f);
    // The anchor stayed put while it turned.
    glm::vec3 anchor = d.w.BodyPose(d.body).position + d.w.BodyPose(d.body).rotation * glm::vec3(0, 0.5f, 0);
    EXPECT_NEAR(glm::length(anchor - glm::vec3(0, 0.5f, 0)), 0.0f, 0.01f);
}

TEST(JointTest, LimitsHoldAndLimitSpringsSoftenThemAtRunTime) {
    DrivenJoint d(JointMotion::Limited);
    JointDesc j = *d.w.GetJointDesc(d.joint);
    j.angularXDrive.positionSpring = 200;
    d.w.SetJointDesc(d.joint, j);
    // A drive this strong against a hard limit needs more solver passes than the default.
    d.w.SetSolverIterations(20);
    d.Target(60);
    StepN(d.w, 200);
    EXPECT_NEAR(d.AngleDegrees(), 20.0f, 1.5f) << "the hard limit stops the drive";

    j = *d.w.GetJointDesc(d.joint);
    j.angularXLimitSpring.spring = 5;
    j.angularXLimitSpring.damper = 1;
    d.w.SetJointDesc(d.joint, j);
    StepN(d.w, 300);
    EXPECT_GT(d.AngleDegrees(), 30.0f) << "a soft limit gives way to the drive";

    j.angularXLimitSpring.spring = 0;
    d.w.SetJointDesc(d.joint, j);
    StepN(d.w, 200);
    EXPECT_NEAR(d.AngleDegrees(), 20.0f, 1.5f) << "hard again";
}

TEST(JointTest, LinearDriveMovesTheBodyAlongTheJointAxis) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId body = AddBox(w, {0, 0, 0}).body;
    JointDesc j = FixedJointDesc(body, {});
    j.axis = {0, 0, 1};  // joint x is world z
    j.xMotion = JointMotion::Free;
    j.xDrive.positionSpring = 100;
    j.xDrive.positionDamper = 20;
    j.targetPosition = {0.5f, 0, 0};
    w.CreateJoint(j);
    StepN(w, 300);
    glm::vec3 p = w.BodyPose(body).position;
    EXPECT_NEAR(std::abs(p.z), 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

TEST(JointTest, DestroyingABodyTakesItsJointsAlong) {
    PhysicsWorld w;
    BodyAndCollider a = AddBox(w, {0, 5, 0});
    BodyAndCollider b = AddBox(w, {1, 5, 0});
    JointId joint = w.CreateJoint(FixedJointDesc(b.body, a.body));
    w.DestroyBody(a.body);
    EXPECT_FALSE(w.IsValid(joint));
    StepN(w, 10);
    EXPECT_LT(w.BodyPose(b.body).position.y, 5.0f);
}

namespace {

// A body held to the world at its centre, turning about x within +-20 degrees; `spring` > 0
// softens the limit.
JointDesc LimitedTurn(BodyId body, float spring) {
    JointDesc j;
    j.body = body;
    j.xMotion = j.yMotion = j.zMotion = JointMotion::Locked;
    j.angularXMotion = JointMotion::Limited;
    j.angularYMotion = j.angularZMotion = JointMotion::Locked;
    j.lowAngularXLimit.limit = -20;
    j.highAngularXLimit.limit = 20;
    j.angularXLimitSpring.spring = spring;
    j.angularXLimitSpring.damper = spring > 0 ? 20.0f : 0.0f;
    return j;
}

float TurnDegrees(const PhysicsWorld& w, BodyId body) {
    glm::quat q = w.BodyPose(body).rotation;
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

// Turned past the limit from rest, then one step of `dt`, after `warmUp` steps of `warmUpDt`
// at rest (which move nothing).
float OneStepBack(float spring, float dt, int warmUp, float warmUpDt, float erp = 0.2f,
                  bool rebuild = false) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    w.SetAngularLimitErp(erp);
    BodyId body = AddBox(w, {0, 0, 0}).body;
    w.SetMaxAngularVelocity(body, 100);
    JointId joint = w.CreateJoint(LimitedTurn(body, spring));
    for (int i = 0; i < warmUp; ++i)
        w.Step(warmUpDt);
    if (rebuild) {
        // A change that makes the joint's constraint again, in the same place.
        JointDesc j = *w.GetJointDesc(joint);
        j.enableCollision = !j.enableCollision;
        w.SetJointDesc(joint, j);
    }
    w.SetBodyPose(body, Pose{{0, 0, 0}, glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0))});
    w.Step(dt);
    return TurnDegrees(w, body);
}

}  // namespace

// A body turned past its hard limit comes back by about the set share of the overshoot per step.
TEST(JointTest, AngularLimitErpSetsHowMuchOfAnOvershootAStepTakesBack) {
    EXPECT_FLOAT_EQ(PhysicsWorld().AngularLimitErp(), 0.2f);
    float before = 1e9f;
    for (float erp : {0.1f, 0.5f, 0.9f}) {
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        w.SetAngularLimitErp(erp);
        BodyId body = AddBox(w, {0, 0, 0}).body;
        w.SetMaxAngularVelocity(body, 100);  // the correction is fast: no cap on it
        w.CreateJoint(LimitedTurn(body, 0.0f));
        w.SetBodyPose(body, Pose{{0, 0, 0}, glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0))});
        w.Step(kStep);
        glm::quat q = w.BodyPose(body).rotation;
        float angle = glm::degrees(2.0f * std::atan2(q.x, q.w));
        EXPECT_NEAR(angle, 40.0f - 20.0f * erp, 1.0f) << erp;
        EXPECT_LT(angle, before) << erp;
        before = angle;
    }
}


// Limits are tuned for the step being taken, whatever steps came before and whether or not the
// joint's constraint was made again.
TEST(JointTest, LimitTuningFollowsTheStepAndARebuiltConstraint) {
    float hard = 0.0f;
    for (float spring : {0.0f, 2000.0f}) {
        SCOPED_TRACE(::testing::Message() << "limit spring " << spring);
        const float fresh = OneStepBack(spring, kStep, 0, kStep);
        EXPECT_LT(fresh, 39.0f) << "the limit pulls back";
        if (spring == 0.0f) {
            hard = fresh;
        } else {
            EXPECT_GT(std::abs(fresh - hard), 0.5f) << "the limit spring sets the pull, not the hard stop";
        }
        EXPECT_EQ(OneStepBack(spring, kStep, 3, kStep / 4), fresh) << "after shorter steps";
        EXPECT_EQ(OneStepBack(spring, kStep, 3, kStep * 3), fresh) << "after longer steps";
        EXPECT_EQ(OneStepBack(spring, kStep, 3, kStep, 0.2f, true), fresh) << "rebuilt";
    }
    // A hard limit's error reduction reaches a rebuilt constraint too.
    const float firm = OneStepBack(0.0f, kStep, 2, kStep, 0.9f);
    EXPECT_NEAR(firm, 40.0f - 20.0f * 0.9f, 1.0f);
    EXPECT_EQ(OneStepBack(0.0f, kStep, 2, kStep, 0.9f, true), firm);
}
