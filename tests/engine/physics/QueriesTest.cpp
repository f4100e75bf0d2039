// Ray casts, sphere casts, overlaps, bounds and closest points.
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "WorldHelpers.h"

using namespace engine::physics::detail;
using namespace engine::physics::detail::testing;

namespace {

// Along +x from the origin: a trigger at x=2, a box on layer 8 at x=5, a box on layer 9 at x=8.
struct RayScene {
    PhysicsWorld w;
    ColliderId trigger, near8, far9;

    RayScene() {
        w.SetGravity({0, 0, 0});
        trigger = AddTrigger(w, BoxShape({1, 1, 1}), {2, 0, 0});
        near8 = AddBox(w, {5, 0, 0}, 1.0f, 1.0f, 8).collider;
        far9 = AddBox(w, {8, 0, 0}, 1.0f, 1.0f, 9).collider;
    }
};

constexpr int kAll = -1;
constexpr int kMask8 = 1 << 8;
constexpr int kMask9 = 1 << 9;

}  // namespace

TEST(QueriesTest, RaycastRespectsMasksAndSkipsTriggers) {
    RayScene s;
    struct Case {
        int mask;
        TriggerQuery triggers;
        float maxDistance;
        int expect;  // 0 none, 1 trigger, 2 near8, 3 far9
        float distance;
    };
    const Case cases[] = {
        {kAll, TriggerQuery::Ignore, 100, 2, 4.5f},
        {kMask9, TriggerQuery::Ignore, 100, 3, 7.5f},
        {kAll, TriggerQuery::Collide, 100, 1, 1.5f},
        {kMask8 | 1, TriggerQuery::Collide, 100, 1, 1.5f},  // the trigger is on layer 0
        {kMask8, TriggerQuery::Collide, 100, 2, 4.5f},
        {0, TriggerQuery::Collide, 100, 0, 0},
        {kAll, TriggerQuery::Ignore, 4.0f, 0, 0},  // too short
        {kAll, TriggerQuery::Ignore, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        RaycastHitData hit;
        bool got = s.w.Raycast({0, 0, 0}, {3, 0, 0}, c.maxDistance, c.mask, c.triggers, hit);
        ColliderId expected[] = {{}, s.trigger, s.near8, s.far9};
        ASSERT_EQ(got, c.expect != 0) << c.mask << " " << c.maxDistance;
        if (!got) continue;
        EXPECT_EQ(hit.collider, expected[c.expect]);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    }
}

TEST(QueriesTest, RaycastAllListsHitsNearestFirst) {
    RayScene s;
    std::vector<RaycastHitData> hits;
    s.w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, kAll, TriggerQuery::Ignore, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, s.near8);
    EXPECT_EQ(hits[1].collider, s.far9);
    s.w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, kAll, TriggerQuery::Collide, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, s.trigger);
    s.w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, kMask9, TriggerQuery::Collide, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, s.far9);
}

TEST(QueriesTest, RaysSeeEachColliderOfACompoundBodyByItsOwnLayer) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId body = w.CreateBody(BodyDesc{});
    ColliderDesc front;
    front.shape = BoxShape({1, 1, 1});
    front.pose.position = {2, 0, 0};
    front.layer = 4;
    ColliderDesc back = front;
    back.pose.position = {4, 0, 0};
    back.layer = 6;
    ColliderId f = w.CreateCollider(front, body);
    ColliderId b = w.CreateCollider(back, body);
    RaycastHitData hit;
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, 100, 1 << 6, TriggerQuery::Ignore, hit));
    EXPECT_EQ(hit.collider, b);
    EXPECT_EQ(hit.body, body);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, 100, -1, TriggerQuery::Ignore, hit));
    EXPECT_EQ(hit.collider, f);
}

TEST(QueriesTest, RaysFindBodiesWhereTheStepLeftThem) {
    PhysicsWorld w;
    BodyAndCollider box = AddBox(w, {0, 0, 0});
    w.SetGravity({0, 0, 0});
    w.SetVelocity(box.body, {0, 0, 50});
    w.Step(kStep);  // one metre along z
    RaycastHitData hit;
    EXPECT_TRUE(w.Raycast({-5, 0, 1}, {1, 0, 0}, 10, -1, TriggerQuery::Ignore, hit));
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 10, -1, TriggerQuery::Ignore, hit));
}

TEST(QueriesTest, SphereCastAndOverlapSphere) {
    RayScene s;
    RaycastHitData hit;
    // Passing 0.8 above the axis, a 0.5 sphere still clips the boxes' tops; a ray would not.
    ASSERT_TRUE(s.w.SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 100, kAll, TriggerQuery::Ignore, hit));
    EXPECT_EQ(hit.collider, s.near8);
    EXPECT_FALSE(s.w.Raycast({0, 0.8f, 0}, {1, 0, 0}, 100, kAll, TriggerQuery::Ignore, hit));

    std::vector<ColliderId> found;
    s.w.OverlapSphere({6.5f, 0, 0}, 1.2f, kAll, TriggerQuery::Ignore, found);
    ASSERT_EQ(found.size(), 2u);
    s.w.OverlapSphere({6.5f, 0, 0}, 1.2f, kMask9, TriggerQuery::Ignore, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], s.far9);
    s.w.OverlapSphere({2, 0, 0}, 0.2f, kAll, TriggerQuery::Ignore, found);
    EXPECT_TRUE(found.empty());
    s.w.OverlapSphere({2, 0, 0}, 0.2f, kAll, TriggerQuery::Collide, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], s.trigger);
}

// The nearest-shapes sweep behind particle collisions: with more colliders in reach than the
// limit, only the nearest ones count, and each collider of a body counts on its own.
TEST(QueriesTest, NearestShapesSweepCountsEachColliderOfABody) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId body = w.CreateBody(BodyDesc{});  // two boxes beside the start of the sweep
    ColliderDesc left;
    left.shape = BoxShape({1, 1, 1});
    left.pose.position = {-1.2f, 0, 0};
    left.layer = 4;
    ColliderDesc right = left;
    right.pose.position = {1.2f, 0, 0};
    right.layer = 6;
    w.CreateCollider(left, body);
    w.CreateCollider(right, body);
    ColliderDesc wall;  // on the path, farther from the start
    wall.shape = BoxShape({4, 4, 1});
    wall.pose.position = {0, 0, 3};
    ColliderId wallId = w.CreateCollider(wall);
    struct Case {
        int maxShapes;
        int mask;
        bool hitsWall;
    };
    const Case cases[] = {
        {3, kAll, true},             // all three in reach count
        {2, kAll, false},            // the body's two boxes are the nearest two
        {1, kAll, false},            //
        {2, ~(1 << 6), true},        // a box the mask leaves out takes no place
        {1, ~((1 << 4) | (1 << 6)), true},  // nor does a body the mask leaves out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maxShapes << " mask " << c.mask);
        RaycastHitData hit;
        const bool found =
            w.CastNearestShapes({0, 0, 0}, 0.1f, {0, 0, 1}, 5, c.mask, TriggerQuery::Ignore, c.maxShapes, hit);
        EXPECT_EQ(found, c.hitsWall);
        if (found) {
            EXPECT_EQ(hit.collider, wallId);
        }
    }
}

TEST(QueriesTest, ClosestPointAndBounds) {
    PhysicsWorld w;
    ColliderDesc box;
    box.shape = BoxShape({2, 2, 2});
    box.pose.position = {10, 0, 0};
    box.pose.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    ColliderId b = w.CreateCollider(box);
    ColliderDesc capsule;
    capsule.shape.type = ShapeType::Capsule;
    capsule.shape.radius = 0.5f;
    capsule.shape.height = 3.0f;
    capsule.shape.direction = 1;
    ColliderId c = w.CreateCollider(capsule);

    EXPECT_NEAR(glm::length(w.ClosestPoint(c, {0, 10, 0}) - glm::vec3(0, 1.5f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(w.ClosestPoint(c, {3, 0.2f, 0}) - glm::vec3(0.5f, 0.2f, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(w.ClosestPoint(c, {0.1f, 0.1f, 0}), glm::vec3(0.1f, 0.1f, 0)) << "inside: the point itself";
    // The rotated box's corner faces -x at 10 - sqrt(2).
    glm::vec3 p = w.ClosestPoint(b, {0, 0, 0});
    EXPECT_NEAR(p.x, 10.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);

    Aabb bb = w.ColliderBounds(b);
    EXPECT_NEAR(bb.min.x, 10.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bb.max.y, 1.0f, 1e-5f);
    Aabb cb = w.ColliderBounds(c);
    EXPECT_NEAR(cb.max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(cb.max.x, 0.5f, 1e-5f);
}
