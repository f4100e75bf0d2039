/*
 * Exercises the object tree: world poses and their inverses following changes in parents, sibling
 * order and lookup by path, component searches, and scene membership. The tests build small trees
 * under a fresh Application, change one link or pose, and read the result from another object.
 * Expected positions are worked out by hand and compared with a tolerance, because rotations leave
 * rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Application.h"

using engine::Application;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
// The tolerance is absolute and applies to each component separately, which suits the small
// coordinates used here.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
struct Marker : engine::Component {};
struct IThing {
    virtual ~IThing() = default;
};
// IThing is not a Component, so a search for it has to recognise Thing by its second base rather
// than by its component type.
struct Thing : engine::Component, IThing {};
}  // namespace

TEST(Transform, WorldPoseFollowsParent) {
    Application app;
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->GetTransform());
    p->GetTransform()->SetPosition({1, 2, 3});
    p->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    p->GetTransform()->SetLocalScale({2, 2, 2});
    // Scale, rotation and translation apply in that order: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0), and adding (1,2,3) gives the expected (3,2,3).
    c->GetTransform()->SetLocalPosition({0, 0, 1});
    // +Z local of a parent turned 90 degrees about Y points to +X.
    EXPECT_TRUE(Near(c->GetTransform()->Position(), {3, 2, 3}));
    EXPECT_TRUE(Near(c->GetTransform()->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(c->GetTransform()->LossyScale(), {2, 2, 2}));
    // The same steps backwards: subtracting the position leaves (2,0,0), turning back gives
    // (0,0,2), and halving gives (0,0,1).
    EXPECT_TRUE(Near(p->GetTransform()->InverseTransformPoint({3, 2, 3}), {0, 0, 1}));
}

// The world-to-local matrix is kept between changes; each kind of change must replace it.
TEST(Transform, WorldToLocalFollowsEveryChangeAboveAndBelow) {
    Application app;
    auto* g = GameObject::Create("grand");
    auto* p = GameObject::Create("p", g->GetTransform());
    auto* c = GameObject::Create("c", p->GetTransform());
    auto* other = GameObject::Create("other");
    other->GetTransform()->SetPosition({0, 5, 0});
    engine::Transform* t = c->GetTransform();
    const Vector3 world(1, 2, 3);
    auto roundTrip = [&] { return t->TransformPoint(t->InverseTransformPoint(world)); };
    // Multiplies the matrix by its inverse and expects the identity; glm indexes the column first.
    // Each call also reads the inverse, so a kept copy exists before the next change and would
    // show up as stale if that change failed to replace it.
    auto expectInverse = [&](const char* after) {
        SCOPED_TRACE(after);
        const engine::Matrix4x4 product = t->LocalToWorldMatrix() * t->WorldToLocalMatrix();
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(product[col][row], col == row ? 1.0f : 0.0f, 1e-4f);
        EXPECT_TRUE(Near(roundTrip(), world));
    };
    expectInverse("made");
    t->SetLocalPosition({0, 0, 1});
    expectInverse("own move");
    // Both ancestors are still at the origin, so world (0,0,1) is exactly where t sits and maps to
    // its local zero.
    EXPECT_TRUE(Near(t->InverseTransformPoint({0, 0, 1}), {0, 0, 0}));
    p->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    expectInverse("parent turned");
    g->GetTransform()->SetPosition({10, 0, 0});
    expectInverse("grandparent moved");
    EXPECT_TRUE(Near(t->InverseTransformPoint(t->Position()), {0, 0, 0}));
    g->GetTransform()->SetLocalScale({2, 2, 2});
    expectInverse("grandparent scaled");
    // Passing false keeps the local position (0,0,1), so under a parent at (0,5,0) the object
    // jumps to (0,5,1), the point checked below.
    t->SetParent(other->GetTransform(), false);
    expectInverse("new parent");
    EXPECT_TRUE(Near(t->InverseTransformPoint({0, 5, 1}), {0, 0, 0}));
    // A child placed in world space through its parent's inverse lands where asked, after the
    // parent moved again.
    auto* d = GameObject::Create("d", other->GetTransform());
    d->GetTransform()->SetPosition({1, 1, 1});
    other->GetTransform()->SetPosition({0, -5, 0});
    // The parent is now at y = -5, so world y 2 needs local y 2 + 5 = 7. An inverse left over from
    // the parent's earlier y = 5 would give -3.
    d->GetTransform()->SetPositionAndRotation({2, 2, 2}, Quaternion(1, 0, 0, 0));
    EXPECT_TRUE(Near(d->GetTransform()->Position(), {2, 2, 2}));
    EXPECT_TRUE(Near(d->GetTransform()->LocalPosition(), {2, 7, 2}));
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
    Application app;
    auto* p = GameObject::Create("p");
    p->GetTransform()->SetPosition({10, 0, 0});
    auto* a = GameObject::Create("a");
    a->GetTransform()->SetPosition({1, 1, 1});
    auto* b = GameObject::Create("b");
    b->GetTransform()->SetPosition({1, 1, 1});
    // With true the world position stays and the local one is recomputed, 1 - 10 = -9 in x. With
    // false the local position stays and the world one moves, 10 + 1 = 11.
    a->GetTransform()->SetParent(p->GetTransform(), true);
    b->GetTransform()->SetParent(p->GetTransform(), false);
    EXPECT_TRUE(Near(a->GetTransform()->Position(), {1, 1, 1}));
    EXPECT_TRUE(Near(a->GetTransform()->LocalPosition(), {-9, 1, 1}));
    EXPECT_TRUE(Near(b->GetTransform()->Position(), {11, 1, 1}));
    EXPECT_EQ(p->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(p->GetTransform()->GetChild(1), b->GetTransform());
    // A cycle is refused.
    p->GetTransform()->SetParent(a->GetTransform());
    // p was a root before the call, so a null parent means the refused call left it unchanged.
    EXPECT_EQ(p->GetTransform()->Parent(), nullptr);
}

TEST(Transform, WorldVersionChangesForMovedSubtreeOnly) {
    Application app;
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->GetTransform());
    auto* other = GameObject::Create("other");
    // Versions are compared only for equality, never for size. The child itself is not touched
    // below, so its new version must come from the parent's move.
    auto vc = c->GetTransform()->WorldVersion();
    auto vo = other->GetTransform()->WorldVersion();
    p->GetTransform()->SetPosition({0, 1, 0});
    EXPECT_NE(c->GetTransform()->WorldVersion(), vc);
    EXPECT_EQ(other->GetTransform()->WorldVersion(), vo);
}

TEST(Transform, SiblingOrderAndFindByPath) {
    Application app;
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->GetTransform());
    auto* b = GameObject::Create("b", root->GetTransform());
    GameObject::Create("deep", b->GetTransform());
    // Moving b to the front pushes a from index 0 to 1, since siblings shift rather than swap out
    // of the list.
    b->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    a->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), a->GetTransform());
    // The path starts below the transform it is called on, so root's own name is not part of it.
    ASSERT_NE(root->GetTransform()->Find("b/deep"), nullptr);
    EXPECT_EQ(root->GetTransform()->Find("b/deep")->Name(), "deep");
    EXPECT_EQ(root->GetTransform()->Find("b/missing"), nullptr);
}

TEST(GameObject, ComponentQueries) {
    Application app;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->GetTransform());
    auto* hidden = GameObject::Create("hidden", root->GetTransform());
    child->AddComponent<Marker>();
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    auto* t = child->AddComponent<Thing>();
    // GetComponent looks at the object itself, while the InChildren searches go down the tree.
    // Both children carry a Marker, but the inactive one is counted only when true is passed: 1
    // against 2.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<IThing>(), static_cast<IThing*>(t));
    // The upward search begins with the object itself, so child's own Transform is found before
    // root's.
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->GetTransform());
}

TEST(Scenes, FindDontDestroyOnLoadAndUnload) {
    Application app;
    auto& sm = app.Scenes();
    engine::Scene* first = sm.GetActiveScene();
    auto* keeper = GameObject::Create("Keeper");
    // This moves keeper out of the first scene into a separate one, which is why unloading other
    // scenes later leaves it alone.
    sm.DontDestroyOnLoad(keeper);
    engine::Scene* second = sm.CreateScene("second");
    sm.SetActiveScene(second);
    auto* local = GameObject::Create("Local");
    // Unloading destroys the object, and the raw pointer local must not be used after that. The
    // Ref can still be tested because it turns empty.
    engine::Ref<GameObject> localRef(local);
    auto* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::Find("Local"), local);
    EXPECT_EQ(GameObject::Find("Inactive"), nullptr);
    EXPECT_EQ(local->GetScene(), second);
    // The scene being unloaded is the active one, so the manager has to choose another; the only
    // ordinary scene left is first.
    EXPECT_TRUE(sm.UnloadScene(second));
    EXPECT_FALSE(localRef);
    EXPECT_EQ(sm.GetActiveScene(), first);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(keeper->GetScene(), sm.DontDestroyOnLoadScene());
}
