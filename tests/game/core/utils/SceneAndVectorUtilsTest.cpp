/*
 * Covers helpers for object names and hierarchy searches, vectors, colours, change-only setters,
 * Bezier curves and screen-to-anchor conversion. Most checks are plain input and output on values.
 * Tests that touch transforms build an Application first, and the anchor test changes the shared
 * screen size, so it puts the old one back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/BezierUtils.h"
#include "game/core/utils/ColorUtils.h"
#include "game/core/utils/CustomSetPropertyUtility.h"
#include "game/core/utils/MonoBehaviourUtils.h"
#include "game/core/utils/VectorUtills.h"

using engine::GameObject;
using engine::Vector3;
using namespace Quorvin;

TEST(MonoBehaviourUtils, OriginalNameDropsEveryCloneMarkAndTrims) {
    // Marks are removed wherever they stand, and trimming comes after that: " Coin (Clone) " still
    // has a space before the mark, which trimming first would leave behind.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"Coin(Clone)", "Coin"},    {"Coin(Clone)(Clone)", "Coin"},
                 {" Coin (Clone) ", "Coin"}, {"Co(Clone)in", "Coin"},
                 {"Coin", "Coin"},           {"(Clone)", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(MonoBehaviourUtils::OriginalName(c.name), c.expected) << c.name;
}

TEST(MonoBehaviourUtils, HierarchySearches) {
    engine::Application app;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->GetTransform());
    auto* deepTarget = GameObject::Create("Target", a->GetTransform());
    auto* b = GameObject::Create("B", root->GetTransform());
    auto* shallowTarget = GameObject::Create("Target", b->GetTransform());
    // Breadth first: both targets are at depth 2; A's comes first. A shallower one wins over both.
    EXPECT_EQ(MonoBehaviourUtils::FindDeepChild(root->GetTransform(), "Target"), deepTarget->GetTransform());
    // The search starts with the given transform itself, not with its children.
    EXPECT_EQ(MonoBehaviourUtils::FindDeepChild(root->GetTransform(), "Root"), root->GetTransform());
    EXPECT_EQ(MonoBehaviourUtils::FindDeepChild(root->GetTransform(), "None"), nullptr);
    // Created last, yet it wins: at depth 1 it is reached before either target at depth 2.
    auto* nearTarget = GameObject::Create("Target", root->GetTransform());
    EXPECT_EQ(MonoBehaviourUtils::FindDeepChild(root->GetTransform(), "Target"), nearTarget->GetTransform());

    // Depth first by name part, active objects only.
    EXPECT_EQ(MonoBehaviourUtils::FindChildRecursively(root->GetTransform(), "arg"),
              deepTarget->GetTransform());
    // With A inactive its whole branch is passed over. B's target is next, ahead of the one
    // directly under the root, because B is an earlier sibling and its branch is finished first.
    a->SetActive(false);
    EXPECT_EQ(MonoBehaviourUtils::FindChildRecursively(root->GetTransform(), "arg"),
              shallowTarget->GetTransform());
}

TEST(VectorUtills, ComparisonsMasksAndHashes) {
    EXPECT_TRUE(VectorUtills::IsEquals({0, 0, 0}, {0.05f, -0.05f, 0}, 0.1f));
    EXPECT_FALSE(VectorUtills::IsEquals({0, 0, 0}, {0.1f, 0, 0}, 0.1f));  // strictly less
    // The mask limits which axes are compared: the difference of 5 on y is ignored here and
    // decides the result in the next check.
    EXPECT_TRUE(VectorUtills::IsEquals({0, 0, 0}, {0, 5, 0}, VectorAxis::X | VectorAxis::Z, 0.1f));
    EXPECT_FALSE(VectorUtills::IsEquals({0, 0, 0}, {0, 5, 0}, VectorAxis::Y, 0.1f));
    // Axes outside the mask become 0 rather than keeping their value.
    EXPECT_EQ(VectorUtills::CorrectAxis(VectorAxis::X | VectorAxis::Z, {1, 2, 3}), Vector3(1, 0, 3));
    EXPECT_EQ(VectorUtills::CorrectAxis(VectorAxis::All, {1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(VectorUtills::CorrectAxis(VectorAxis::None, {1, 2, 3}), Vector3(0, 0, 0));
    // Inverts by reciprocal, not by sign: 1/2, 1/4 and 1/-0.5 = -2. A zero component has no finite
    // result.
    EXPECT_EQ(VectorUtills::Invert({2, 4, -0.5f}), Vector3(0.5f, 0.25f, -2));
    // Each component is rounded up before joining: 1.2 gives 2 and -1.5 gives -1. Nearby vectors
    // can therefore share a hash, so it identifies a cell and not an exact position.
    EXPECT_EQ(VectorUtills::Hash(Vector3(1.2f, -1.5f, 3.0f)), "2_-1_3");
    EXPECT_EQ(VectorUtills::Hash(engine::Vector2(0.1f, 0)), "1_0");
    // The product of the components: 2 * 3 * 4.
    EXPECT_EQ(VectorUtills::GetCapacity({2, 3, 4}), 24.0f);
    EXPECT_EQ(VectorUtills::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorUtills::ToVector3(engine::Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(VectorUtills, TransformComponentsAndConeVectors) {
    engine::Application app;
    auto* t = GameObject::Create("t")->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    // Works on the local position and leaves x and z alone.
    VectorUtills::SetYPosition(t, 7);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 7, 3));
    VectorUtills::SetYRotation(t, 90);
    EXPECT_NEAR(t->LocalEulerAngles().y, 90.0f, 1e-3);

    const Vector3 dir(0, 0, 1);
    for (int i = 0; i < 50; ++i) {
        // The length along the direction is 10 and 90 is the full opening angle, so the offset
        // reaches at most tan(45) * 10 = 10. The generator is not seeded, as these bounds must
        // hold for whichever vector comes out.
        const Vector3 v = VectorUtills::RandomConeVector(dir, 10.0f, 90.0f);
        EXPECT_NEAR(v.z, 10.0f, 1e-4);                  // the offset is perpendicular to the direction
        EXPECT_LE(std::hypot(v.x, v.y), 10.0f + 1e-3);  // tan(45) * 10
    }
}

TEST(ColorUtils, HashesOfRoundedUpComponents) {
    const engine::Color c(1.0f, 0.5f, 0.0f, 1.0f);
    // Components are scaled by 255 and rounded up, in the order r, g, b, a: 0.5 * 255 = 127.5
    // gives 128.
    EXPECT_EQ(ColorUtils::Hash(c), "255_128_0_255");
    // "2551280255" does not fit 32 bits: reduced modulo 2^32.
    EXPECT_EQ(ColorUtils::HashInt(c), static_cast<std::uint32_t>(2551280255ull % 4294967296ull));
    // 0.003 * 255 = 0.765 rounds up to 1. The digits are joined without a separator, so leading
    // zeros vanish and different colours can give the same number.
    EXPECT_EQ(ColorUtils::HashInt(engine::Color(0, 0, 0.003f, 0)), 10u);  // "0010" -> 10
    // This step only rounds up. The scaling by 255 happens before it, or 1.01 would give 258.
    EXPECT_EQ(ColorUtils::ToHashValue(1.01f), 2);
}

TEST(CustomSetPropertyUtility, AssignsOnlyOnChange) {
    engine::Color color(1, 1, 1, 1);
    // The result tells the caller whether anything changed, so follow-up work can be skipped when
    // the value is the same.
    EXPECT_FALSE(CustomSetPropertyUtility::SetColor(color, engine::Color(1, 1, 1, 1)));
    // One differing component, here green, is enough to count as a change.
    EXPECT_TRUE(CustomSetPropertyUtility::SetColor(color, engine::Color(1, 0, 1, 1)));
    EXPECT_EQ(color, engine::Color(1, 0, 1, 1));

    int value = 3;
    EXPECT_FALSE(CustomSetPropertyUtility::SetStruct(value, 3));
    EXPECT_TRUE(CustomSetPropertyUtility::SetStruct(value, 4));

    // Two separate objects with equal contents: SetClass compares the pointers, so going from a to
    // b below counts as a change.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
    std::shared_ptr<int> current;
    // Nothing over nothing is no change.
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(current, std::shared_ptr<int>()));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, a));
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(current, a));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, b));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, std::shared_ptr<int>()));  // none over a value
}

TEST(BezierUtils, PointsAndSampledRuns) {
    BezierDataInfo info{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 10};
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(BezierUtils::GetPoint(info, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(BezierUtils::GetPoint(info, 2.0f), Vector3(2, 0, 0));  // clamped
    // The count is the ratio times the amount: 0.5 * 10 = 5 points.
    const auto points = BezierUtils::GetBezierPoints(info, 0.5f);
    ASSERT_EQ(points.size(), 5u);
    // The samples start at 0.01 and go up by 0.1, except the last, which does not fall on 0.41 but
    // just past the asked ratio of 0.5.
    const float ts[] = {0.01f, 0.11f, 0.21f, 0.31f, 0.511f};
    for (int i = 0; i < 5; ++i) {
        const Vector3 expected = BezierUtils::GetPoint(info, ts[i]);
        EXPECT_NEAR(points[i].x, expected.x, 1e-5) << i;
        EXPECT_NEAR(points[i].y, expected.y, 1e-5) << i;
    }
    // 0.05 * 10 = 0.5, which leaves no whole point.
    EXPECT_TRUE(BezierUtils::GetBezierPoints(info, 0.05f).empty());  // fewer than one point
    EXPECT_TRUE(BezierUtils::GetBezierPoints(BezierDataInfo{}, 1.0f).empty());
    EXPECT_EQ(BezierUtils::GetPoints(info, 1.0f).size(), 10u);
}

TEST(MonoBehaviourUtils, ApplyNewRectTurnsScreenPixelsIntoAnchors) {
    engine::Application app;
    // The resolution is shared by the whole process, so it is saved here and restored below.
    const int oldWidth = engine::Screen::Width(), oldHeight = engine::Screen::Height();
    engine::Screen::SetResolution(1000, 2000);
    auto* rect = static_cast<engine::ui::RectTransform*>(engine::ui::CreateUIObject("r")->GetTransform());
    MonoBehaviourUtils::ApplyNewRect(rect, engine::Rect(100, 200, 300, 400), false);
    // Pixels are divided by the screen size: 100/1000 and 200/2000 for the lower corner, (100 +
    // 300)/1000 and (200 + 400)/2000 for the upper one.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.1f, 0.1f));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0.4f, 0.3f));
    // Anchored: a non-zero coordinate is shifted by half the screen, a zero one is not.
    MonoBehaviourUtils::ApplyNewRect(rect, engine::Rect(0, -500, 500, 1000), true);
    // x is 0 and stays there. y becomes -500 + 1000 = 500, so the anchors run from 500/2000 = 0.25
    // to 1500/2000 = 0.75.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.0f, 0.25f));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0.5f, 0.75f));
    engine::Screen::SetResolution(oldWidth, oldHeight);
}
