// Layers, the layer collision matrix and ignored collider pairs.
#include <gtest/gtest.h>

#include "WorldHelpers.h"
#include "engine/physics/LayerMask.h"

using namespace engine::physics::detail;
using namespace engine::physics::detail::testing;
using engine::LayerMask;

// The name table is shared by the whole process, so the test resets it first and again at the end
// to leave no names for other tests.
TEST(LayerMaskTest, NamesAndMasks) {
    LayerMask::ResetNames();
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ragdoll"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Trigger"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Breakable"));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ragdoll"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Breakable"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    // An empty name is treated like an unknown one, although unnamed layers read back as an empty
    // string.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Trigger");
    EXPECT_EQ(LayerMask::LayerToName(5), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("Ragdoll"), 1 << 8);
    // The unknown name adds no bit: 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask("Default", "Trigger", "Missing"), (1 << 0) | (1 << 9));
    // Layer 31 is the sign bit of an int, so the mask is negative as an int and is compared as
    // unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask("Breakable")), 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Breakable")).Contains(31));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask("Breakable")).Contains(8));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Renamed"));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ragdoll"), -1);
}

namespace {

// Does a box on `boxLayer` dropped onto ground on `groundLayer` land (true) or fall through?
bool Lands(int groundLayer, int boxLayer, std::initializer_list<std::pair<int, int>> ignoredLayers) {
    PhysicsWorld w;
    for (auto [a, b] : ignoredLayers)
        w.SetLayerCollision(a, b, false);
    AddGround(w, groundLayer);
    BodyAndCollider box = AddBox(w, {0, 1, 0}, 1.0f, 1.0f, boxLayer);
    StepN(w, 60);
    // The unit box rests with its centre at 0.5 when it lands. The limit of 0.4 leaves room for
    // slight sinking, while a box that falls through is far below it after 60 steps.
    return w.BodyPose(box.body).position.y > 0.4f;
}

}  // namespace

TEST(CollisionFilterTest, LayerMatrixDecidesWhoCollides) {
    struct Case {
        int ground, box;
        std::initializer_list<std::pair<int, int>> ignored;
        bool lands;
    };
    // The rows with a third layer switch off pairs that share only one layer with the tested pair,
    // such as 31/29 for 31/30, and still expect a landing.
    const Case cases[] = {
        {0, 0, {}, true},
        {0, 8, {{8, 0}}, false},      // the pair is switched off
        {0, 8, {{0, 8}}, false},      // ... in either order
        {0, 8, {{8, 8}}, true},       // another pair does not matter
        {8, 8, {{8, 8}}, false},      // a layer with itself
        {31, 31, {{31, 31}}, false},  // the last layer
        {31, 30, {{31, 29}, {30, 0}}, true},
        {5, 6, {{5, 7}, {6, 4}, {6, 6}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lands(c.ground, c.box, c.ignored), c.lands) << c.ground << " / " << c.box;
}

TEST(CollisionFilterTest, MatrixChangesApplyToTouchingPairs) {
    PhysicsWorld w;
    AddGround(w, 0);
    // Placed with its underside exactly on the ground, so it is in contact from the start and the
    // later change meets an existing pair.
    BodyAndCollider box = AddBox(w, {0, 0.5f, 0}, 1.0f, 1.0f, 3);
    StepN(w, 30);
    ASSERT_NEAR(w.BodyPose(box.body).position.y, 0.5f, 0.02f);
    EXPECT_TRUE(w.LayersCollide(3, 0));
    // Written as (3, 0) and read back as (0, 3), since the matrix has no order.
    w.SetLayerCollision(3, 0, false);
    EXPECT_FALSE(w.LayersCollide(0, 3));
    StepN(w, 30);
    EXPECT_LT(w.BodyPose(box.body).position.y, 0.0f);
}

TEST(CollisionFilterTest, IgnoredPairOnlyAffectsThatPair) {
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyAndCollider ghost = AddBox(w, {0, 0.5f, 0});
    // Three units aside, so the two boxes do not touch each other and differ just in the ignored
    // pair.
    BodyAndCollider solid = AddBox(w, {3, 0.5f, 0});
    w.SetIgnoreCollision(ghost.collider, ground, true);
    EXPECT_TRUE(w.IsCollisionIgnored(ground, ghost.collider));
    EXPECT_FALSE(w.IsCollisionIgnored(ground, solid.collider));
    StepN(w, 30);
    EXPECT_LT(w.BodyPose(ghost.body).position.y, 0.0f);
    EXPECT_NEAR(w.BodyPose(solid.body).position.y, 0.5f, 0.02f);

    // Ignoring a pair that already touches parts them; un-ignoring lets them collide again.
    BodyAndCollider top = AddBox(w, {3, 1.5f, 0});
    StepN(w, 20);
    ASSERT_NEAR(w.BodyPose(top.body).position.y, 1.5f, 0.03f);
    w.SetIgnoreCollision(top.collider, solid.collider, true);
    StepN(w, 40);
    // Only the pair with the lower box is ignored, so top drops from 1.5 to 0.5 and the ground
    // holds it there, in the same space as solid.
    EXPECT_NEAR(w.BodyPose(top.body).position.y, 0.5f, 0.05f) << "it sank through onto the ground";
    w.SetIgnoreCollision(top.collider, solid.collider, false);
    EXPECT_FALSE(w.IsCollisionIgnored(top.collider, solid.collider));
}

TEST(CollisionFilterTest, IgnoredPairInsideACompoundBody) {
    // One body of two colliders side by side; only the left one is told to ignore the ground.
    PhysicsWorld w;
    ColliderId ground = AddGround(w);
    BodyDesc bd;
    bd.pose.position = {0, 0.5f, 0};
    BodyId body = w.CreateBody(bd);
    ColliderDesc left;
    left.shape = BoxShape({1, 1, 1});
    // Collider poses are relative to the body: the boxes sit at x = -1 and x = 1 with their
    // undersides at y = 0.
    left.pose.position = {-1, 0, 0};
    ColliderDesc right = left;
    right.pose.position = {1, 0, 0};
    ColliderId l = w.CreateCollider(left, body);
    ColliderId r = w.CreateCollider(right, body);
    w.SetIgnoreCollision(l, ground, true);
    int leftContacts = 0, rightContacts = 0;
    for (int i = 0; i < 30; ++i) {
        w.Step(kStep);
        for (const ContactEvent& e : w.ContactEvents()) {
            // Each matching event adds 1. The ignore rule is kept per collider, so two colliders
            // of one body can differ.
            leftContacts += SamePair(e.a, e.b, l, ground);
            rightContacts += SamePair(e.a, e.b, r, ground);
        }
    }
    EXPECT_EQ(leftContacts, 0);
    EXPECT_GT(rightContacts, 0);
    // Supported on one side only, the body tips over to the left.
    EXPECT_LT(w.BodyPose(body).position.y, 0.4f);
}

TEST(CollisionFilterTest, JointedBodiesDoNotCollideUnlessAllowed) {
    for (bool allow : {false, true}) {
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        BodyAndCollider a = AddBox(w, {0, 0, 0});
        // Centres 0.9 apart with unit boxes give an overlap of 0.1. With no gravity or ground, a
        // contact must be between these two.
        BodyAndCollider b = AddBox(w, {0.9f, 0, 0});  // overlapping
        JointDesc j;
        j.body = b.body;
        j.connectedBody = a.body;
        j.enableCollision = allow;
        w.CreateJoint(j);
        int contacts = 0;
        for (int i = 0; i < 5; ++i) {
            w.Step(kStep);
            contacts += static_cast<int>(w.ContactEvents().size());
        }
        EXPECT_EQ(contacts > 0, allow);
    }
}

TEST(CollisionFilterTest, AJointMadeWhileTouchingEndsTheContactAndItsRemovalBringsItBack) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyAndCollider a = AddBox(w, {0, 0, 0});
    BodyAndCollider b = AddBox(w, {0.99f, 0, 0});   // overlapping
    BodyAndCollider c = AddBox(w, {-0.99f, 0, 0});  // a's other neighbour, not jointed
    auto touching = [&](const BodyAndCollider& x) {
        // Exit events are skipped because they name a pair that has just parted; another phase for
        // the pair counts as touching.
        for (const ContactEvent& e : w.ContactEvents())
            if (e.phase != ContactPhase::Exit && SamePair(e.a, e.b, a.collider, x.collider)) return true;
        return false;
    };
    w.Step(kStep);
    ASSERT_TRUE(touching(b));
    JointDesc j;
    j.body = b.body;
    j.connectedBody = a.body;
    // Made after the contact exists and with enableCollision left at its default, so it has to end
    // a running contact.
    JointId joint = w.CreateJoint(j);
    w.Step(kStep);
    EXPECT_FALSE(touching(b));
    EXPECT_TRUE(touching(c)) << "only the jointed pair is dropped";
    w.DestroyJoint(joint);
    w.Step(kStep);
    EXPECT_TRUE(touching(b));
}
