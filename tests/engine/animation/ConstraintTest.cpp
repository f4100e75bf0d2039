/*
 * Drives small scenes through whole application frames and checks where constrained or springy
 * transforms end up. Each test builds its Application first, then creates objects, steps frames
 * and reads world positions, so the order in which components run inside a frame is tested along
 * with the maths. The constraint tests blend weighted sources with a rest pose. The spring tests
 * share one straight chain and look at lag, bending and stopped time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using engine::Application;
using engine::GameObject;
using engine::ParentConstraint;
using engine::Transform;
using engine::Vector3;

namespace {
// Compares axis by axis with EXPECT, so one failure still reports the other axes. gtest names the
// lines in here as the place of failure, not the calling line.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(ParentConstraint, HoldsTheObjectLikeAChildBlendedWithItsRestPose) {
    Application app;
    Transform* hand = GameObject::Create("hand")->GetTransform();
    hand->SetPosition({10, 0, 0});
    hand->SetRotation(engine::quat::Euler(0, 90, 0));
    Transform* part = GameObject::Create("part")->GetTransform();
    part->SetPosition({1, 2, 3});
    auto* c = part->GetGameObject()->AddComponent<ParentConstraint>();
    c->AddSource({engine::Ref<Transform>(hand), 1.0f});
    c->SetTranslationOffset(0, {0, 0, 1});  // one unit ahead of the hand
    c->ActivateWithZeroOffset();            // rest = where the part is now
    // Set again after activating, so the solver uses this offset whatever activation did to the
    // earlier one. The hand is turned 90 degrees about y, so its local +z points along world +x
    // and the target is (10,0,0) + (1,0,0).
    c->SetTranslationOffset(0, {0, 0, 1});
    app.Step();
    ExpectNear(part->Position(), {11, 0, 0});
    ExpectNear(part->Forward(), {1, 0, 0});

    c->weight = 0.5f;
    app.Step();
    // Halfway between rest (1,2,3) and target (11,0,0).
    ExpectNear(part->Position(), {6, 1, 1.5f});

    c->weight = 0.0f;
    app.Step();
    ExpectNear(part->Position(), {1, 2, 3});

    // The hand moves; an inactive constraint leaves the part alone.
    c->weight = 1.0f;
    hand->SetPosition({0, 5, 0});
    c->constraintActive = false;
    app.Step();
    ExpectNear(part->Position(), {1, 2, 3});
    c->constraintActive = true;
    app.Step();
    ExpectNear(part->Position(), {1, 5, 0});
}

TEST(ParentConstraint, AveragesSourcesByWeightAndPreservesOffsets) {
    Application app;
    Transform* a = GameObject::Create("a")->GetTransform();
    Transform* b = GameObject::Create("b")->GetTransform();
    a->SetPosition({0, 0, 0});
    b->SetPosition({4, 0, 0});
    Transform* part = GameObject::Create("part")->GetTransform();
    part->SetPosition({1, 1, 0});
    auto* c = part->GetGameObject()->AddComponent<ParentConstraint>();
    c->AddSource({engine::Ref<Transform>(a), 3.0f});
    c->AddSource({engine::Ref<Transform>(b), 1.0f});
    c->ActivateAndPreserveOffset();
    app.Step();
    // The weighted mean of a's (1,1,0) and b's (4,0,0) + (-3,1,0) is the starting place again.
    ExpectNear(part->Position(), {1, 1, 0});  // offsets keep it in place
    a->SetPosition({0, 4, 0});
    app.Step();
    ExpectNear(part->Position(), {1, 4, 0});  // 3/4 of a's move
    // Only the x axis driven: y keeps its own value.
    c->translationAxis = engine::kAxisX;
    b->SetPosition({8, 0, 0});
    part->SetLocalPosition({1, -7, 0});
    app.Step();
    // a now asks for x = 1 and b for 8 - 3 = 5, so x = 0.75 * 1 + 0.25 * 5 = 2.
    ExpectNear(part->Position(), {2, -7, 0});
}

TEST(ParentConstraint, FollowsAnAnimatedSourceInTheSameFrame) {
    Application app;
    auto clip = std::make_shared<engine::AnimationClip>("Slide");
    clip->SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 1, 60));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Slide", clip);
    GameObject* arm = GameObject::Create("arm");
    arm->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    Transform* part = GameObject::Create("part")->GetTransform();
    auto* c = part->GetGameObject()->AddComponent<ParentConstraint>();
    c->AddSource({engine::Ref<Transform>(arm->GetTransform()), 1.0f});
    // The curve climbs 60 units a second, so one frame of 1/60 s adds 1 and three frames give 3. A
    // constraint solved before the animator wrote its pose would still show 2.
    app.RunFrames(3);
    EXPECT_NEAR(part->Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(arm->GetTransform()->Position().x, 3.0f, 1e-3f);
}

namespace {
// root -> b1 -> b2 -> tip, one unit apart along +x.
struct Chain {
    Transform* root;
    Transform* tip;
    engine::SpringBone* spring;
};
// Links each new bone under the previous one and adds the spring to the root last, when the whole
// chain exists.
Chain MakeChain() {
    Chain c;
    c.root = GameObject::Create("root")->GetTransform();
    Transform* parent = c.root;
    for (const char* n : {"b1", "b2", "tip"}) {
        Transform* t = GameObject::Create(n, parent)->GetTransform();
        t->SetLocalPosition({1, 0, 0});
        parent = t;
    }
    c.tip = parent;
    c.spring = c.root->GetGameObject()->AddComponent<engine::SpringBone>();
    return c;
}
}  // namespace

TEST(SpringBone, TipLagsBehindAMoveThenSettlesBack) {
    Application app;
    Chain c = MakeChain();
    c.spring->stiffness = 10.0f;
    c.spring->drag = 0.3f;
    app.Step();
    ExpectNear(c.tip->Position(), {3, 0, 0});
    c.root->SetPosition({0, 0, 1});  // a sudden sideways move
    app.Step();
    // A rigid chain would be at z = 1 at once.
    EXPECT_LT(c.tip->Position().z, 0.9f);  // lags behind
    // The tolerance is wide because a bent chain has a shorter straight line from root to tip than
    // its 3 units of bone.
    EXPECT_NEAR(glm::length(c.tip->Position() - c.root->Position()), 3.0f, 0.2f);
    app.RunFrames(240);
    ExpectNear(c.tip->Position(), {3, 0, 1}, 1e-2f);
}

TEST(SpringBone, GravityBendsTheChainWithoutStretchingIt) {
    Application app;
    Chain c = MakeChain();
    c.spring->stiffness = 2.0f;
    c.spring->gravity = {0, -30, 0};
    app.RunFrames(120);
    EXPECT_LT(c.tip->Position().y, -0.5f);
    Transform* b1 = c.root->GetChild(0);
    // Checks single bones, since the root-to-tip distance shrinks with any bend and would say
    // nothing about stretching.
    EXPECT_NEAR(glm::length(b1->Position() - c.root->Position()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(c.tip->Position() - b1->GetChild(0)->Position()), 1.0f, 1e-4f);
}

TEST(SpringBone, HoldsStillAtTimeScaleZero) {
    Application app;
    Chain c = MakeChain();
    c.spring->gravity = {0, -30, 0};
    app.RunFrames(5);
    const Vector3 before = c.tip->Position();
    engine::Time::SetTimeScale(0.0f);
    c.root->SetPosition({0, 0, 2});
    app.RunFrames(30);
    // The root stood at the origin when `before` was taken, so `before` is also the tip's offset
    // from it. With no time passing, the bent chain must be carried along rigidly.
    ExpectNear(c.tip->Position() - c.root->Position(), before, 1e-4f);
    // A zero time step is where a division by delta time would give NaN.
    EXPECT_FALSE(std::isnan(c.tip->Position().x));
}
