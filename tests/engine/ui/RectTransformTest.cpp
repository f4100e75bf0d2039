// Rect transforms: placement by anchors and pivot, offsets, sizing helpers, following the
// parent, reparenting and size-change notifications; the canvas scaler's factor.
#include <cmath>

#include "UITestSupport.h"

namespace uitest {
namespace {

// Builds small trees of rect transforms under the canvas root and compares local positions, rects
// and world corners with numbers worked out by hand. Two parameterized suites read inputs and
// expected results from tables, one row per placement or scaling case, while the RectTransformTest
// cases mostly start from a centred 400 x 200 parent and change it or its child. Changes made on a
// rect are read back at once, but a new screen size is read only after app.Step(). Corner arrays
// run 0 bottom-left, 1 top-left, 2 top-right.
struct AnchorCase {
    const char* name;
    Vector2 parentPivot;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 expectLocal;
    Rect expectRect;
};

class AnchorTable : public UITest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, PlacesRectFromAnchorsPivotAndSize) {
    const AnchorCase& c = GetParam();
    // Parent: 400 x 200 at the canvas centre.
    RectTransform* parent = MakeRect("parent", Root(), Vector2(0.5f), Vector2(0.5f), c.parentPivot,
                                     Vector2(0.0f), Vector2(400.0f, 200.0f));
    RectTransform* child =
        MakeRect("child", parent, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    // The local position is measured from the parent's pivot to the child's pivot. For
    // "bottom-left" the anchor corner lies at (-200, -100) from the parent's centre, and adding
    // the anchored (10, 20) gives (-190, -80).
    ExpectNear2(Vector2(child->LocalPosition()), c.expectLocal);
    // The rect is relative to the child's own pivot, so x and y are minus pivot times size. On a
    // stretched axis the size is the anchor span plus sizeDelta: "stretch with inset" gets 400 -
    // 20 = 380 by 200 - 40 = 160.
    Rect r = child->GetRect();
    EXPECT_NEAR(r.x, c.expectRect.x, 1e-3f) << c.name;
    EXPECT_NEAR(r.y, c.expectRect.y, 1e-3f) << c.name;
    EXPECT_NEAR(r.width, c.expectRect.width, 1e-3f) << c.name;
    EXPECT_NEAR(r.height, c.expectRect.height, 1e-3f) << c.name;

    // World corners: canvas scale is 1 at the reference resolution, so world = screen pixels.
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    Vector3 parentWorld = parent->Position();
    // Parent pivot, local position and rect corner simply add up here because nothing in the chain
    // is rotated or scaled.
    ExpectNear2(Vector2(corners[0]), Vector2(parentWorld) + c.expectLocal + c.expectRect.min());
    ExpectNear2(Vector2(corners[2]), Vector2(parentWorld) + c.expectLocal + c.expectRect.max());
    ExpectNear2(Vector2(corners[1]),
                Vector2(parentWorld) + c.expectLocal + Vector2(c.expectRect.xMin(), c.expectRect.yMax()));
}

// When the two anchors differ, the pivot picks the reference point between them. In "partial
// stretch" the anchors span x -100 to 100 and y 0 to 100, pivot (0, 0) picks (-100, 0), and the
// anchored (5, 5) gives (-95, 5). The last row moves the parent's pivot to its corner, so the same
// centre anchor now reads (200, 100) instead of (0, 0).
INSTANTIATE_TEST_SUITE_P(Cases, AnchorTable,
                         ::testing::Values(AnchorCase{"centre",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {0, 0},
                                                      {-50, -25, 100, 50}},
                                           AnchorCase{"bottom-left",
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {10, 20},
                                                      {100, 50},
                                                      {-190, -80},
                                                      {0, 0, 100, 50}},
                                           AnchorCase{"top-right",
                                                      {0.5f, 0.5f},
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -20},
                                                      {100, 50},
                                                      {190, 80},
                                                      {-100, -50, 100, 50}},
                                           AnchorCase{"stretch with inset",
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -40},
                                                      {0, 0},
                                                      {-190, -80, 380, 160}},
                                           AnchorCase{"top strip",
                                                      {0.5f, 0.5f},
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -5},
                                                      {0, 60},
                                                      {0, 95},
                                                      {-200, -60, 400, 60}},
                                           AnchorCase{"partial stretch, corner pivot",
                                                      {0.5f, 0.5f},
                                                      {0.25f, 0.5f},
                                                      {0.75f, 1},
                                                      {0, 0},
                                                      {5, 5},
                                                      {10, 0},
                                                      {-95, 5},
                                                      {0, 0, 210, 100}},
                                           AnchorCase{"parent pivot at its corner",
                                                      {0, 0},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {200, 100},
                                                      {-50, -25, 100, 50}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, and they must be unique within the suite.
                             // "top-right" becomes "top_right", so two rows whose names differ
                             // only in punctuation would collide.
                             std::string n = info.param.name;
                             // The cast to unsigned char matters because std::isalnum is undefined
                             // for negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

class RectTransformTest : public UITest {
protected:
    // With its pivot in the middle, this parent has its edges at x -200 and 200 and y -100 and 100
    // in its own space. The expected numbers in the cases below rest on that.
    RectTransform* Parent() {
        return MakeRect("parent", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0.0f),
                        Vector2(400, 200));
    }
};

TEST_F(RectTransformTest, OffsetsPlaceTheEdgesRelativeToTheAnchors) {
    RectTransform* p = Parent();
    // The pivot is off centre on purpose of the check: offsets describe edges, so the result must
    // not depend on where the pivot sits.
    RectTransform* c =
        MakeRect("c", p, Vector2(0.0f), Vector2(1.0f), Vector2(0.3f, 0.7f), Vector2(0.0f), Vector2(0.0f));
    c->SetOffsetMin(Vector2(10, 20));
    // Setting one offset must leave the other edge alone, which is why both are read back after
    // both calls. The size delta ends as max minus min, (-40, -60), so the rect is 360 x 140.
    c->SetOffsetMax(Vector2(-30, -40));
    ExpectNear2(c->OffsetMin(), Vector2(10, 20));
    ExpectNear2(c->OffsetMax(), Vector2(-30, -40));
    Vector3 w[4];
    c->GetWorldCorners(w);
    Vector3 pw[4];
    p->GetWorldCorners(pw);
    ExpectNear2(Vector2(w[0]), Vector2(pw[0]) + Vector2(10, 20));
    ExpectNear2(Vector2(w[2]), Vector2(pw[2]) + Vector2(-30, -40));
}

TEST_F(RectTransformTest, SizeHelpersKeepAnchors) {
    RectTransform* p = Parent();
    RectTransform* c =
        MakeRect("c", p, Vector2(0, 0), Vector2(1, 0), Vector2(0.5f), Vector2(0.0f), Vector2(0, 30));
    // The anchors span the parent's full 400 width, so a width of 100 needs a size delta of 100 -
    // 400 = -300. The anchors themselves stay put, and a later parent resize would still change
    // the width.
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(c->GetRect().width, 100.0f);
    EXPECT_FLOAT_EQ(c->SizeDelta().x, -300.0f);
    EXPECT_EQ(c->AnchorMax(), Vector2(1, 0));

    // Unlike the call above, this one fixes the position as well as the size on its axis. The
    // anchors are compared before it, and afterwards only the top edge and the height are checked.
    c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15.0f, 40.0f);
    Vector3 w[4], pw[4];
    c->GetWorldCorners(w);
    p->GetWorldCorners(pw);
    EXPECT_NEAR(w[1].y, pw[1].y - 15.0f, 1e-3f);  // top edge 15 below the parent's top
    EXPECT_NEAR(c->GetRect().height, 40.0f, 1e-3f);
}

TEST_F(RectTransformTest, FollowsParentResizeKeepingAnchoredPosition) {
    RectTransform* p = Parent();
    RectTransform* c =
        MakeRect("c", p, Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(-10, -10), Vector2(50, 50));
    RectTransform* stretch =
        MakeRect("s", p, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-20, -20));
    // The parent's top-right corner moves from (200, 100) to (300, 150), and 10 units in from it
    // on both axes is (290, 140). The stretched sibling keeps its size delta of -20, which gives
    // 580 x 280.
    p->SetSizeDelta(Vector2(600, 300));
    ExpectNear2(Vector2(c->LocalPosition()), Vector2(290, 140));
    ExpectNear2(c->AnchoredPosition(), Vector2(-10, -10));
    EXPECT_FLOAT_EQ(stretch->GetRect().width, 580.0f);
    EXPECT_FLOAT_EQ(stretch->GetRect().height, 280.0f);
}

TEST_F(RectTransformTest, SettingLocalPositionMovesTheAnchoredPosition) {
    RectTransform* p = Parent();
    RectTransform* c =
        MakeRect("c", p, Vector2(0, 0), Vector2(0, 0), Vector2(0.5f), Vector2(0), Vector2(50, 50));
    // Local positions start at the parent's pivot and anchored ones at the anchor. The bottom-left
    // anchor is at (-200, -100), so (-150, -60) reads as (50, 40).
    c->SetLocalPosition(Vector3(-150, -60, 0));
    ExpectNear2(c->AnchoredPosition(), Vector2(50, 40));  // from the parent's bottom-left corner
    // Growing the parent puts that corner at (-300, -150). The anchored position is what persists,
    // so the local position is the value that has to change.
    p->SetSizeDelta(Vector2(600, 300));
    ExpectNear2(Vector2(c->LocalPosition()), Vector2(-250, -110));  // still 50, 40 from that corner
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPoseOrAnchoredPosition) {
    RectTransform* a = MakeRect("a", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(-200, 0),
                                Vector2(100, 100));
    RectTransform* b = MakeRect("b", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(200, 0),
                                Vector2(100, 100));
    RectTransform* c =
        MakeRect("c", a, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(10, 0), Vector2(20, 20));
    const Vector3 world = c->Position();
    // With true the world position is kept and the anchored position is recomputed. The child
    // stands 190 left of the canvas centre and b stands 200 right of it, hence -390.
    c->SetParent(b, true);
    ExpectNear2(Vector2(c->Position()), Vector2(world));
    ExpectNear2(c->AnchoredPosition(), Vector2(-390, 0));

    // With false the anchored -390 is kept, so the child does not return to its starting place: it
    // lands 390 left of a, which is 590 left of the canvas centre.
    c->SetParent(a, false);
    ExpectNear2(c->AnchoredPosition(), Vector2(-390, 0));
    ExpectNear2(Vector2(c->Position()), Vector2(a->Position()) + Vector2(-390, 0));
}

class DimensionRecorder : public UIBehaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, DimensionChangeIsReportedOnResizeNotOnMove) {
    RectTransform* p = Parent();
    RectTransform* c = MakeRect("c", p, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    // The recorder is added after the rects have their sizes, so layout done during setup is not
    // counted.
    auto* rec = c->GetGameObject()->AddComponent<DimensionRecorder>();
    // Both moves, the child's own and its parent's, leave the child's size as it was, so neither
    // may be reported.
    c->SetAnchoredPosition(Vector2(30, 30));
    p->SetAnchoredPosition(Vector2(100, 0));
    EXPECT_EQ(rec->changes, 0);
    // The child's width goes from 400 to 500 without a call on the child itself. The exact count
    // also catches a resize that is reported twice.
    p->SetSizeDelta(Vector2(500, 200));  // stretched child follows
    EXPECT_EQ(rec->changes, 1);
    c->SetSizeDelta(Vector2(-10, 0));
    EXPECT_EQ(rec->changes, 2);
}

TEST_F(RectTransformTest, PlainTransformParentGivesSizeDeltaAsSize) {
    GameObject* plain = GameObject::Create("plain");
    // The anchors ask for a full stretch, but a plain transform has no rect to stretch over. The
    // span counts as zero, so the size delta is the whole size and the anchored position equals
    // the local one.
    RectTransform* c = MakeRect("c", plain->GetTransform(), Vector2(0), Vector2(1), Vector2(0.5f),
                                Vector2(3, 4), Vector2(80, 60));
    EXPECT_FLOAT_EQ(c->GetRect().width, 80.0f);
    ExpectNear2(Vector2(c->LocalPosition()), Vector2(3, 4));
}

// One screen size with its scaler settings and the factor they must give. The ratios follow from a
// 1080 x 1920 reference, and matchValue goes from 0 for width to 1 for height.
struct ScalerCase {
    int screenW, screenH;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchValue;
    float expectFactor;
};

class ScalerTable : public UITest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTable, CanvasCoversTheScreenAtTheScaleFactor) {
    const ScalerCase& c = GetParam();
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.mode);
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchValue);
    scaler->SetScaleFactor(2.0f);  // only used by constant pixel size
    Screen::UpdateSize(c.screenW, c.screenH);
    // The factor and the root rect are read after a frame has run, since the scaler picks up the
    // new screen size there.
    app.Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.expectFactor, 1e-4f);
    Rect r = Root()->GetRect();
    // The root rect is in canvas units, so units times factor must give back pixels. At 540 x 960
    // and factor 0.5 the root is still 1080 x 1920 units.
    EXPECT_NEAR(r.width * c.expectFactor, c.screenW, 1e-2f);
    EXPECT_NEAR(r.height * c.expectFactor, c.screenH, 1e-2f);
    Vector3 w[4];
    Root()->GetWorldCorners(w);
    ExpectNear2(Vector2(w[0]), Vector2(0, 0), 1e-2f);
    ExpectNear2(Vector2(w[2]), Vector2(c.screenW, c.screenH), 1e-2f);
}

using SM = CanvasScaler::ScaleMode;
using MM = CanvasScaler::ScreenMatchMode;
// At 2160 x 1920 the width ratio is 2 and the height ratio 1. Expand takes the smaller, Shrink the
// larger, and a match of 0.5 blends them geometrically: 2^0.5 x 1^0.5 = sqrt(2), not 1.5. At 1080
// x 2400 the ratios are 1 and 1.25, so matching width gives 1 and matching height 1.25. Constant
// pixel size ignores the ratios and uses the 2 set in the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTable,
    ::testing::Values(ScalerCase{1080, 1920, SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0, 1},
                      ScalerCase{540, 960, SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0, 0.5f},
                      ScalerCase{1080, 2400, SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0, 1},
                      ScalerCase{1080, 2400, SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 1, 1.25f},
                      ScalerCase{2160, 1920, SM::ScaleWithScreenSize, MM::MatchWidthOrHeight, 0.5f,
                                 std::sqrt(2.0f)},
                      ScalerCase{2160, 1920, SM::ScaleWithScreenSize, MM::Expand, 0, 1},
                      ScalerCase{2160, 1920, SM::ScaleWithScreenSize, MM::Shrink, 0, 2},
                      ScalerCase{800, 600, SM::ConstantPixelSize, MM::MatchWidthOrHeight, 0, 2}));

TEST_F(RectTransformTest, ScreenResizeReachesAnchoredChildrenAtTheNextFrame) {
    // The strip hangs from the top edge with its pivot on that edge, so it must ride up with the
    // taller screen. Its 100 units stay 100 pixels because the factor is still 1 at this width,
    // which puts the lower edge at 2300.
    RectTransform* bar =
        MakeRect("bar", Root(), Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0), Vector2(0, 100));
    Screen::UpdateSize(1080, 2400);
    app.Step();
    Vector3 w[4];
    bar->GetWorldCorners(w);
    EXPECT_NEAR(w[1].y, 2400.0f, 1e-2f);
    EXPECT_NEAR(w[0].y, 2300.0f, 1e-2f);
}

}  // namespace
}  // namespace uitest
