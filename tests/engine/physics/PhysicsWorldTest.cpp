// Bodies in the physics world: resting, determinism, kinematic switching, forces, limits.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "WorldHelpers.h"

using namespace engine::physics::detail;
using namespace engine::physics::detail::testing;

// The box falls 1.5 m with some spin, so it has to tumble and settle before it can sleep.
TEST(PhysicsWorldTest, BoxComesToRestOnPlane) {
    PhysicsWorld w;
    AddGround(w);
    BodyAndCollider box = AddBox(w, {0, 2, 0});
    w.SetAngularVelocity(box.body, {0.5f, 0, 0.3f});
    StepN(w, 400);
    Pose p = w.BodyPose(box.body);
    EXPECT_NEAR(p.position.y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(w.Velocity(box.body)), 0.01f);
    // It lies on a face: one of its axes points straight up.
    glm::mat3 r = glm::mat3_cast(p.rotation);
    // The columns of the matrix are the box's axes in world space. Whichever face is down, one
    // column has a y of nearly 1 or -1, so the largest absolute value is taken.
    float up = std::max({std::abs(r[0].y), std::abs(r[1].y), std::abs(r[2].y)});
    EXPECT_GT(up, 0.999f);
    EXPECT_TRUE(w.IsSleeping(box.body));
}

// A step of zero or negative length must return before it does anything: gravity is on, so even a
// partial step would show in the velocity.
TEST(PhysicsWorldTest, ZeroStepChangesNothing) {
    PhysicsWorld w;
    BodyAndCollider box = AddBox(w, {0, 5, 0});
    w.SetVelocity(box.body, {1, 0, 0});
    w.Step(0.0f);
    w.Step(-1.0f);
    EXPECT_EQ(w.StepCount(), 0u);
    EXPECT_EQ(w.BodyPose(box.body).position, glm::vec3(0, 5, 0));
    EXPECT_EQ(w.Velocity(box.body), glm::vec3(1, 0, 0));
}

namespace {

// A tumbling scene: a tilted stack, a jointed chain and a spinning sphere.
std::vector<BodyId> BuildBusyScene(PhysicsWorld& w) {
    // The ids are returned in order of creation, so the same index names the matching body in two
    // worlds built by this function.
    std::vector<BodyId> bodies;
    AddGround(w);
    for (int i = 0; i < 6; ++i)
        bodies.push_back(AddBox(w, {0.1f * i, 0.5f + 1.05f * i, 0.05f * i}).body);
    // An empty id, so the first link's joint names no second body; each later joint names the link
    // before it.
    BodyId prev{};
    for (int i = 0; i < 5; ++i) {
        BodyId link = AddBody(w, BoxShape({0.3f, 1.0f, 0.3f}), {3, 6.0f - i * 1.0f, 0}, 0.5f).body;
        JointDesc j;
        j.body = link;
        j.connectedBody = prev;
        // The anchor is the top end of the link. Links are 1 m long and 1 m apart, so it meets the
        // bottom of the previous one: link 1 at y = 5 and link 0 at y = 6 share the point 5.5.
        j.anchor = {0, 0.5f, 0};
        j.xMotion = j.yMotion = j.zMotion = JointMotion::Locked;
        j.angularXMotion = JointMotion::Limited;
        j.lowAngularXLimit.limit = -40;
        j.highAngularXLimit.limit = 40;
        w.CreateJoint(j);
        bodies.push_back(link);
        prev = link;
    }
    BodyId ball = AddBody(w, SphereShape(0.4f), {-2, 3, 0}, 2.0f).body;
    w.SetVelocity(ball, {4, 0, 0.5f});
    w.SetAngularVelocity(ball, {0, 3, 6});
    bodies.push_back(ball);
    w.SetVelocity(prev, {0, 0, 3});
    return bodies;
}

}  // namespace

// The two worlds are stepped in turn, so state leaking from one into the other would also show up
// as a difference. The comparison is bitwise because the smallest rounding difference can grow
// over many contacts.
TEST(PhysicsWorldTest, IdenticalRunsGiveIdenticalPoses) {
    PhysicsWorld a, b;
    std::vector<BodyId> ba = BuildBusyScene(a);
    std::vector<BodyId> bb = BuildBusyScene(b);
    for (int i = 0; i < 1000; ++i) {
        a.Step(kStep);
        b.Step(kStep);
    }
    ASSERT_EQ(ba.size(), bb.size());
    bool moved = false;
    for (std::size_t i = 0; i < ba.size(); ++i) {
        EXPECT_TRUE(BitwiseEqual(a.BodyPose(ba[i]), b.BodyPose(bb[i]))) << "body " << i;
        moved |= glm::length(a.BodyPose(ba[i]).position - glm::vec3(0, 0.5f, 0)) > 0.1f;
    }
    EXPECT_TRUE(moved);
}

TEST(PhysicsWorldTest, KinematicSwitchKeepsThePose) {
    PhysicsWorld w;
    AddGround(w);
    // Two colliders of different size: the centre of mass is off the body's origin.
    BodyDesc bd;
    // Mass goes by volume, 1 for the box against about 0.034 for the sphere, which puts the centre
    // of mass about 0.76 along the body's x axis. A switch that confused the centre with the
    // origin would move the body by that much.
    bd.pose.position = {0, 4, 0};
    bd.pose.rotation = glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 0, 1)));
    BodyId body = w.CreateBody(bd);
    ColliderDesc big;
    big.shape = BoxShape({1, 1, 1});
    big.pose.position = {0.8f, 0, 0};
    ColliderDesc small;
    small.shape = SphereShape(0.2f);
    small.pose.position = {-0.5f, 0.2f, 0};
    w.CreateCollider(big, body);
    w.CreateCollider(small, body);
    w.SetAngularVelocity(body, {0, 2, 1});
    StepN(w, 20);

    Pose before = w.BodyPose(body);
    w.SetKinematic(body, true);
    // Compared bit for bit, so that even a rounding error from converting between the origin and
    // the centre of mass fails.
    EXPECT_TRUE(BitwiseEqual(w.BodyPose(body), before));
    StepN(w, 10);
    EXPECT_TRUE(BitwiseEqual(w.BodyPose(body), before)) << "a kinematic body nobody moves stays";
    w.SetKinematic(body, false);
    EXPECT_TRUE(BitwiseEqual(w.BodyPose(body), before));
    // The speed from before the switch does not come back; the body starts again from rest.
    EXPECT_EQ(w.Velocity(body), glm::vec3(0.0f));
    StepN(w, 5);
    EXPECT_LT(w.BodyPose(body).position.y, before.position.y) << "dynamic again, it falls";
}

// Each mode is tried on a fresh world, first as a force and then as a torque, so nothing carries
// over between cases.
TEST(PhysicsWorldTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one 0.02 s step of a 2 kg body pushed with 10
    };
    // For 10 units on 2 kg over 0.02 s these come to 0.1, 0.2, 5 and 10: two modes divide by the
    // mass, and two multiply by the step.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        BodyAndCollider box = AddBox(w, {0, 0, 0}, 1.0f, 2.0f);
        w.AddForce(box.body, {10, 0, 0}, c.mode);
        w.Step(kStep);
        EXPECT_NEAR(w.Velocity(box.body).x, c.expected, 1e-4f) << static_cast<int>(c.mode);

        // The same for torque, with the box's moment of inertia standing in for the mass.
        PhysicsWorld t;
        t.SetGravity({0, 0, 0});
        BodyAndCollider spin = AddBox(t, {0, 0, 0}, 1.0f, 2.0f);
        // The default cap would cut the result short: the cube's moment of inertia is 2 / 6, so an
        // impulse of 10 gives 30 rad/s.
        t.SetMaxAngularVelocity(spin.body, 1000.0f);
        float inertia = t.InertiaTensor(spin.body).y;
        t.AddTorque(spin.body, {0, 10, 0}, c.mode);
        t.Step(kStep);
        // The expected value already holds a division by the 2 kg mass in the Force and Impulse
        // cases; multiplying by 2 / inertia swaps the mass for the inertia. The other two modes
        // ignore both.
        float expected =
            c.expected * (c.mode == ForceMode::Force || c.mode == ForceMode::Impulse ? 2.0f / inertia : 1);
        // The tolerance grows with the expected value, since a float near 30 carries a larger
        // absolute error than one near 1.
        EXPECT_NEAR(t.AngularVelocity(spin.body).y, expected, 1e-3f * std::max(1.0f, expected))
            << static_cast<int>(c.mode);
    }
}

TEST(PhysicsWorldTest, ForceAtPositionAlsoSpins) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyAndCollider box = AddBox(w, {0, 0, 0});
    // The point lies 1 m along x from the centre, so the torque is (1, 0, 0) x (0, 0, 1) = (0, -1,
    // 0). The velocities are read without a step because an impulse acts at once.
    w.AddForceAtPosition(box.body, {0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(w.Velocity(box.body).z, 1.0f, 1e-5f);
    EXPECT_LT(w.AngularVelocity(box.body).y, -0.1f);  // pushed +z at +x: turns about -y
}

TEST(PhysicsWorldTest, MaximumAngularVelocityHolds) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyAndCollider fast = AddBox(w, {0, 0, 0});
    BodyAndCollider capped = AddBox(w, {5, 0, 0});
    w.SetMaxAngularVelocity(fast.body, 100.0f);
    w.SetMaxAngularVelocity(capped.body, 3.0f);
    // Each impulse alone is far beyond the lower cap, so the cap has to be applied again after
    // every step. The other body shows that the limit belongs to each body separately.
    for (int i = 0; i < 50; ++i) {
        w.AddTorque(fast.body, {0, 0, 40}, ForceMode::Impulse);
        w.AddTorque(capped.body, {0, 0, 40}, ForceMode::Impulse);
        w.Step(kStep);
        EXPECT_LE(glm::length(w.AngularVelocity(capped.body)), 3.0f + 1e-4f);
    }
    EXPECT_GT(glm::length(w.AngularVelocity(fast.body)), 50.0f);

    // The default cap is 7 rad/s.
    BodyAndCollider plain = AddBox(w, {10, 0, 0});
    w.SetAngularVelocity(plain.body, {0, 30, 0});
    w.Step(kStep);
    EXPECT_NEAR(glm::length(w.AngularVelocity(plain.body)), 7.0f, 1e-4f);
}

// One second of drag 1 leaves 10 / e, about 3.68, whether taken in 50 steps or 1000. A plain
// factor of 1 - drag * dt would give 3.64 with the longer step, outside the tolerance.
TEST(PhysicsWorldTest, DragDecaysTheSameWhateverTheStep) {
    for (float dt : {0.02f, 0.001f}) {
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        BodyAndCollider box = AddBox(w, {0, 0, 0});
        w.SetDrag(box.body, 1.0f);
        w.SetVelocity(box.body, {10, 0, 0});
        // Rounded, not cut off, because 1 / dt in floats may fall just under the whole number and
        // lose a step.
        StepN(w, static_cast<int>(std::lround(1.0f / dt)), dt);
        EXPECT_NEAR(w.Velocity(box.body).x, 10.0f * std::exp(-1.0f), 0.01f) << dt;
    }
}

// Three bodies start at the same height, and the one with no flags is the control: it falls about
// 1.2 m in half a second while the other two hold still.
TEST(PhysicsWorldTest, FreezeFlagsAndGravitySwitch) {
    PhysicsWorld w;
    BodyAndCollider frozen = AddBox(w, {0, 5, 0});
    w.SetConstraints(frozen.body, kFreezePositionY | kFreezeRotation);
    w.AddTorque(frozen.body, {5, 5, 5}, ForceMode::Impulse);
    BodyAndCollider floating = AddBox(w, {3, 5, 0});
    w.SetUseGravity(floating.body, false);
    BodyAndCollider falling = AddBox(w, {6, 5, 0});
    StepN(w, 25);
    EXPECT_FLOAT_EQ(w.BodyPose(frozen.body).position.y, 5.0f);
    EXPECT_EQ(w.AngularVelocity(frozen.body), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(w.BodyPose(floating.body).position.y, 5.0f);
    EXPECT_LT(w.BodyPose(falling.body).position.y, 4.0f);
    w.SetUseGravity(floating.body, true);
    StepN(w, 5);
    EXPECT_LT(w.BodyPose(floating.body).position.y, 5.0f);
}

TEST(PhysicsWorldTest, CentreOfMassFollowsTheColliders) {
    PhysicsWorld w;
    BodyId body = w.CreateBody(BodyDesc{});
    ColliderDesc a;
    a.shape = BoxShape({1, 1, 1});
    a.pose.position = {1, 0, 0};
    ColliderDesc b = a;
    b.shape = BoxShape({1, 1, 3});  // three times the volume, so three times the mass
    b.pose.position = {-1, 0, 0};
    w.CreateCollider(a, body);
    ColliderId heavy = w.CreateCollider(b, body);
    EXPECT_NEAR(w.CenterOfMass(body).x, (1.0f - 3.0f) / 4.0f, 1e-5f);
    // A centre set by hand replaces the computed one until it is reset. After the reset it follows
    // the colliders again, so removing the heavy one leaves the centre of the remaining box.
    w.SetCenterOfMass(body, {0, 2, 0});
    EXPECT_NEAR(w.CenterOfMass(body).y, 2.0f, 1e-6f);
    w.ResetCenterOfMass(body);
    w.DestroyCollider(heavy);
    EXPECT_NEAR(w.CenterOfMass(body).x, 1.0f, 1e-5f);
    // The body frame did not move while its insides changed.
    EXPECT_NEAR(glm::length(w.BodyPose(body).position), 0.0f, 1e-5f);
}

TEST(PhysicsWorldTest, KinematicBodyTravelsToItsTargetAndPushes) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyAndCollider pusher = AddBox(w, {0, 0, 0});
    w.SetKinematic(pusher.body, true);
    BodyAndCollider ball = AddBody(w, SphereShape(0.5f), {2, 0, 0});
    for (int i = 1; i <= 50; ++i) {
        // The target moves 0.05 per step, or 2.5 m/s. The pusher's front face is 0.5 ahead of its
        // centre and reaches the ball's near side at x = 1.5 in step 20.
        w.MoveBodyPosition(pusher.body, {0.05f * i, 0, 0});
        w.Step(kStep);
    }
    EXPECT_NEAR(w.BodyPose(pusher.body).position.x, 2.5f, 1e-5f);
    EXPECT_GT(w.BodyPose(ball.body).position.x, 3.0f - 0.05f) << "the ball was pushed ahead";
    EXPECT_GT(w.Velocity(ball.body).x, 0.5f);
}

// The body exists before the threshold changes, so the new value must also be passed on to bodies
// already in the world. With no gravity or contacts it keeps its 0.3 m/s throughout.
TEST(PhysicsWorldTest, SleepThresholdsReachBodiesMadeBefore) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId b = AddBox(w, {0, 0, 0}).body;
    w.SetVelocity(b, {0.3f, 0, 0});
    StepN(w, 150);
    EXPECT_FALSE(w.IsSleeping(b)) << "0.3 m/s is above the default threshold";
    w.SetSleepThresholds(0.8f, 1.0f);
    EXPECT_EQ(w.LinearSleepThreshold(), 0.8f);
    StepN(w, 150);
    EXPECT_TRUE(w.IsSleeping(b)) << "below the new one for more than two seconds";
}

TEST(PhysicsWorldTest, BoxMarginIsSmallForSmallBoxesUnlessSet) {
    struct Case {
        float setting;  // negative: the default
        float size;
        float margin;
    };
    // By default the 2 m box gets 0.04 and the 0.1 m box a tenth of its size. A set value is used
    // as given while it fits: for the 0.06 box, 0.04 would exceed the half size of 0.03, and the
    // margin is nine tenths of that half.
    const Case cases[] = {{-1, 2.0f, 0.04f}, {-1, 0.1f, 0.01f}, {0.04f, 0.1f, 0.04f}, {0.04f, 0.06f, 0.027f}};
    for (const Case& c : cases) {
        PhysicsWorld w;
        w.SetBoxMargin(c.setting);
        ColliderDesc d;
        d.shape = BoxShape(glm::vec3(c.size));
        w.CreateCollider(d);  // static: in the Bullet world at once
        ASSERT_EQ(w.Bullet().getNumCollisionObjects(), 1);
        const btCollisionObject* o = w.Bullet().getCollisionObjectArray()[0];
        EXPECT_NEAR(o->getCollisionShape()->getMargin(), c.margin, 1e-6f) << c.setting << " " << c.size;
    }
}
