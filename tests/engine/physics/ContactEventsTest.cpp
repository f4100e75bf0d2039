// Contact and trigger events produced by a step.
#include <gtest/gtest.h>

#include "WorldHelpers.h"

using namespace engine::physics::detail;
using namespace engine::physics::detail::testing;

namespace {

// Returns the first event of the latest step whose pair matches, or null if there is none. Callers
// pass the colliders in whichever order suits them, so anything with a direction, such as an
// impulse or a normal, still needs a check of which side is `e->a`. The pointer leads into the
// world's own event list, so use it before the next step.
const ContactEvent* FindContact(const PhysicsWorld& w, ColliderId a, ColliderId b) {
    for (const ContactEvent& e : w.ContactEvents())
        if (SamePair(e.a, e.b, a, b)) return &e;
    return nullptr;
}

}  // namespace

TEST(ContactEventsTest, EnterStayThenExitWhenLifted) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyAndCollider box = AddBox(w, {0, 1.5f, 0});
    std::vector<ContactPhase> phases;
    // The unit box starts with its underside 1 m above the ground. Steps in the air find no event
    // and add nothing, so `phases.front()` is the first touch.
    for (int i = 0; i < 300; ++i) {
        w.Step(kStep);
        if (const ContactEvent* e = FindContact(w, box.collider, ground)) phases.push_back(e->phase);
    }
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), ContactPhase::Enter);
    // A bounce or a flickering contact would leave the pair and enter it again, making this count
    // 2 or more.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), ContactPhase::Enter), 1);
    EXPECT_GT(std::count(phases.begin(), phases.end(), ContactPhase::Stay), 10);
    // The quiet step below depends on this: an awake box resting on the ground would report Stay.
    EXPECT_TRUE(w.IsSleeping(box.body));
    w.Step(kStep);
    EXPECT_EQ(FindContact(w, box.collider, ground), nullptr) << "a sleeping pair stays quiet";

    // The jump to y = 5 parts the pair while the box sleeps. The next step must still report Exit,
    // and the one after it nothing.
    w.SetBodyPose(box.body, Pose{{0, 5, 0}, {1, 0, 0, 0}});
    w.Step(kStep);
    const ContactEvent* exit = FindContact(w, box.collider, ground);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->phase, ContactPhase::Exit);
    w.Step(kStep);
    EXPECT_EQ(FindContact(w, box.collider, ground), nullptr);
}

TEST(ContactEventsTest, ImpulseOfAFallingBoxIsMassTimesVelocityChange) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    const float mass = 3.0f;
    BodyAndCollider box = AddBox(w, {0, 3.0f, 0}, 1.0f, mass);
    for (int i = 0; i < 200; ++i) {
        // Has to be read before the step, because the step that reports Enter has already changed
        // the velocity.
        glm::vec3 before = w.Velocity(box.body);
        w.Step(kStep);
        const ContactEvent* e = FindContact(w, box.collider, ground);
        if (!e || e->phase != ContactPhase::Enter) continue;
        glm::vec3 after = w.Velocity(box.body);
        // Gravity acted during the step too; the contact took away the rest of the change.
        glm::vec3 fromContact = mass * (after - before - w.Gravity() * kStep);
        // The event's impulse is the one acting on `a`, so it is negated when the box is `b`. The
        // relative velocity and the point normals below flip the same way.
        glm::vec3 onBox = e->a == box.collider ? e->impulse : -e->impulse;
        EXPECT_GT(onBox.y, 1.0f);
        // The box drops 2.5 m and lands at about 7 m/s, so stopping 3 kg takes about 21 N s, and
        // 5% of that allows an error near 1.
        EXPECT_NEAR(onBox.y, fromContact.y, 0.05f * fromContact.y);
        EXPECT_NEAR(onBox.x, 0.0f, 1e-3f);
        // The impact speed before the step is what the event calls relative velocity.
        glm::vec3 rel = e->a == box.collider ? e->relativeVelocity : -e->relativeVelocity;
        EXPECT_NEAR(rel.y, before.y, 1e-4f);
        // Without points the loop below would check nothing and still pass.
        ASSERT_GT(e->pointCount, 0u);
        for (std::uint32_t p = 0; p < e->pointCount; ++p) {
            // An event holds no points itself: its own are the `pointCount` entries from
            // `firstPoint` on in the world's shared array.
            const ContactPointData& pt = w.ContactPoints()[e->firstPoint + p];
            glm::vec3 normalOnBox = e->a == box.collider ? pt.normal : -pt.normal;
            EXPECT_NEAR(normalOnBox.y, 1.0f, 1e-3f) << "the normal points from the ground to the box";
            EXPECT_NEAR(pt.point.y, 0.0f, 0.06f);
        }
        return;
    }
    FAIL() << "the box never landed";
}

TEST(ContactEventsTest, StaticAndKinematicDoNotReportEachOther) {
    PhysicsWorld w;
    AddGround(w);
    BodyAndCollider k = AddBox(w, {0, 0.4f, 0});
    w.SetKinematic(k.body, true);
    // Both boxes reach 0.1 into the ground and overlap each other by half their width, so an empty
    // list can't come from a lack of overlap.
    BodyAndCollider k2 = AddBox(w, {0.5f, 0.4f, 0});
    w.SetKinematic(k2.body, true);
    StepN(w, 3);
    EXPECT_TRUE(w.ContactEvents().empty());
}

TEST(ContactEventsTest, CompoundContactsNameTheChildCollider) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyDesc bd;
    bd.pose.position = {0, 2, 0};
    BodyId body = w.CreateBody(bd);
    ColliderDesc foot;
    foot.shape = BoxShape({1, 0.2f, 1});
    // The foot's underside starts at y = 0.9 and the head's at 2.7. With the foot on the ground
    // the head is still 1.8 up, so only the foot may pair with the ground.
    foot.pose.position = {0, -1, 0};
    ColliderDesc head;
    head.shape = SphereShape(0.3f);
    head.pose.position = {0, 1, 0};
    ColliderId f = w.CreateCollider(foot, body);
    ColliderId h = w.CreateCollider(head, body);
    bool footTouched = false, headTouched = false;
    for (int i = 0; i < 100; ++i) {
        w.Step(kStep);
        for (const ContactEvent& e : w.ContactEvents()) {
            footTouched |= SamePair(e.a, e.b, f, ground);
            headTouched |= SamePair(e.a, e.b, h, ground);
            EXPECT_TRUE(e.bodyA == body || e.bodyB == body);
        }
    }
    EXPECT_TRUE(footTouched);
    EXPECT_FALSE(headTouched);
}

TEST(ContactEventsTest, DestroyingBodiesAfterTheirContactIsClean) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    std::vector<BodyAndCollider> boxes;
    for (int i = 0; i < 6; ++i)
        boxes.push_back(AddBox(w, {i * 0.3f, 1.0f + i, 0}, 0.5f));
    int destroyed = 0;
    for (int i = 0; i < 150; ++i) {
        w.Step(kStep);
        // Handlers run after the step and may destroy what they were told about.
        std::vector<ContactEvent> events = w.ContactEvents();
        // `events` is a copy, so destroying bodies inside the loop can't disturb the iteration.
        for (const ContactEvent& e : events) {
            if (e.phase != ContactPhase::Enter) continue;
            for (BodyId b : {e.bodyA, e.bodyB}) {
                // Skips a side with no live body, including one destroyed by an earlier event of
                // the same step, so each box counts once.
                if (w.IsValid(b)) {
                    w.DestroyBody(b);
                    ++destroyed;
                }
            }
        }
    }
    EXPECT_EQ(destroyed, 6);
    // Their colliders stay as static colliders; destroying them too leaves the ground alone.
    for (const BodyAndCollider& b : boxes)
        w.DestroyCollider(b.collider);
    StepN(w, 3);
    EXPECT_TRUE(w.IsValid(ground));
}

TEST(ContactEventsTest, DestroyedColliderEndsItsPairSilently) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyAndCollider box = AddBox(w, {0, 0.5f, 0});
    BodyAndCollider other = AddBox(w, {3, 0.5f, 0});
    // Lets both boxes form pairs with the ground, which are then ended in two ways: by destroying
    // a collider and by disabling one.
    StepN(w, 5);
    w.DestroyCollider(box.collider);
    w.SetColliderEnabled(other.collider, false);
    w.Step(kStep);
    for (const ContactEvent& e : w.ContactEvents())
        EXPECT_NE(e.phase, ContactPhase::Exit);
    w.SetColliderEnabled(other.collider, true);
    // While its collider was off nothing held the box up, so it is put back at resting height to
    // touch the ground again.
    w.SetBodyPose(other.body, Pose{{3, 0.5f, 0}, {1, 0, 0, 0}});
    w.Step(kStep);
    const ContactEvent* again = FindContact(w, other.collider, ground);
    ASSERT_NE(again, nullptr);
    // Enter, not Stay: disabling the collider made the world forget the pair.
    EXPECT_EQ(again->phase, ContactPhase::Enter);
}

// ---- triggers

TEST(TriggerEventsTest, FallingBodyEntersAndLeavesOnce) {
    PhysicsWorld w;
    AddGround(w);
    // The trigger spans y = 2.5 to 3.5, so the ball, starting at 6, passes right through before
    // landing.
    ColliderId trigger = AddTrigger(w, BoxShape({4, 1, 4}), {0, 3, 0});
    BodyAndCollider ball = AddBody(w, SphereShape(0.25f), {0, 6, 0});
    int enters = 0, exits = 0;
    for (int i = 0; i < 150; ++i) {
        w.Step(kStep);
        for (const TriggerEvent& e : w.TriggerEvents()) {
            EXPECT_TRUE(SamePair(e.a, e.b, trigger, ball.collider));
            enters += e.phase == ContactPhase::Enter;
            exits += e.phase == ContactPhase::Exit;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(w.BodyPose(ball.body).position.y, 0.25f, 0.02f) << "the trigger did not stop it";
}

TEST(TriggerEventsTest, TriggerMovedByHandFindsASleepingBody) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyAndCollider box = AddBox(w, {5, 0.5f, 0});
    // The box must be asleep before the trigger exists, so that only the trigger's motion can
    // bring about the Enter.
    StepN(w, 200);
    ASSERT_TRUE(w.IsSleeping(box.body));
    ColliderId trigger = AddTrigger(w, SphereShape(0.5f), {-5, 0.5f, 0});
    int enters = 0, exits = 0;
    for (int i = 0; i <= 200; ++i) {
        float x = -5.0f + 0.1f * i;  // sweeps across the box, which spans 4.5..5.5, and beyond
        w.SetColliderPose(trigger, Pose{{x, 0.5f, 0}, {1, 0, 0, 0}});
        w.Step(kStep);
        for (const TriggerEvent& e : w.TriggerEvents()) {
            EXPECT_FALSE(SamePair(e.a, e.b, trigger, ground)) << "static pairs never report";
            enters += e.phase == ContactPhase::Enter;
            exits += e.phase == ContactPhase::Exit;
        }
    }
    // The sphere overlaps the box from about x = 4 to x = 6, some 20 steps, yet reports a single
    // Enter.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST(TriggerEventsTest, TriggerRidingAKinematicBodyReportsStaticColliders) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    ColliderDesc wallDesc;
    wallDesc.shape = BoxShape({1, 4, 4});
    wallDesc.pose.position = {4, 0, 0};
    ColliderId wall = w.CreateCollider(wallDesc);
    BodyDesc bd;
    bd.isKinematic = true;
    BodyId carrier = w.CreateBody(bd);
    ColliderId sensor = AddTrigger(w, SphereShape(0.5f), {0, 0, 0}, carrier);
    int enters = 0;
    for (int i = 1; i <= 60; ++i) {
        // The wall spans x = 3.5 to 4.5, so the sensor meets it at about x = 3 and is clear of it
        // past 5, ending at 60 * 0.1 = 6.
        w.MoveBodyPosition(carrier, {0.1f * i, 0, 0});
        w.Step(kStep);
        for (const TriggerEvent& e : w.TriggerEvents()) {
            EXPECT_TRUE(SamePair(e.a, e.b, sensor, wall));
            enters += e.phase == ContactPhase::Enter;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_NEAR(w.ColliderWorldPose(sensor).position.x, 6.0f, 1e-4f);
}
