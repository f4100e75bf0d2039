// Layout: row/column and grid groups, layout elements, the content size fitter, and when the
// layout pass runs again (children added, deactivated, resized).
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// A child's rect as (left, top, width, height) measured from the group's top-left corner.
Vector4 InGroup(RectTransform* group, RectTransform* child) {
    Vector3 g[4], c[4];
    group->GetWorldCorners(g);
    child->GetWorldCorners(c);
    // Corner 0 is bottom left, 1 top left and 2 top right. World y points up, so the top distance
    // is group minus child. For a group of 300 x 600 around the origin and a child from (-140,
    // 170) to (130, 270) this gives 10, 300 - 270 = 30, 270 and 100.
    return Vector4(c[0].x - g[1].x, g[1].y - c[1].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

// The tolerance leaves room for table values rounded to three decimals, such as 173.333. The text
// in "what" tells which child of which case failed.
void ExpectCell(Vector4 actual, Vector4 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what << " left";
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what << " top";
    EXPECT_NEAR(actual.z, expected.z, 0.02f) << what << " width";
    EXPECT_NEAR(actual.w, expected.w, 0.02f) << what << " height";
}

struct ChildSpec {
    // A value of -1 means not set, so the element gives no opinion on that size.
    float minW = -1, prefW = -1, flexW = -1;
    float minH = -1, prefH = -1, flexH = -1;
    // Matters on an axis whose size the group does not control; on a controlled axis the group
    // overwrites it.
    Vector2 sizeDelta{50, 50};
};

struct GroupCase {
    const char* name;
    bool vertical;
    Vector2 groupSize;
    TextAnchor alignment;
    // Control lets the group set a child's size on that axis, and expand shares out the space that
    // is left. Reverse changes where children are placed, not their index.
    bool controlW, controlH, expandW, expandH, reverse;
    std::vector<ChildSpec> children;
    // In the order of the children above, also when the arrangement is reversed. It needs at least
    // as many entries as there are children.
    std::vector<Vector4> expect;  // left, top, width, height per child
};

class GroupTable : public UITest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTable, SizesAndPlacesChildren) {
    const GroupCase& c = GetParam();
    RectTransform* group =
        MakeRect("group", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), c.groupSize);
    // The two branches have different pointer types with no conversion between them. Casting one
    // to the common base lets the other convert to it.
    HorizontalOrVerticalLayoutGroup* lg =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                         group->GetGameObject()->AddComponent<VerticalLayoutGroup>())
                   : group->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // Left, right, top, bottom. In a group of 300 x 600 this leaves 270 x 530 for the children,
    // the source of most widths and heights in the table.
    lg->SetPadding(RectOffset{10, 20, 30, 40});
    lg->SetSpacing(5);
    lg->SetChildAlignment(c.alignment);
    lg->SetChildControlWidth(c.controlW);
    lg->SetChildControlHeight(c.controlH);
    lg->SetChildForceExpandWidth(c.expandW);
    lg->SetChildForceExpandHeight(c.expandH);
    lg->SetReverseArrangement(c.reverse);
    std::vector<RectTransform*> kids;
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        const ChildSpec& s = c.children[i];
        RectTransform* k = MakeRect("k" + std::to_string(i), group, Vector2(0.5f), Vector2(0.5f),
                                    Vector2(0.5f), Vector2(0), s.sizeDelta);
        auto* le = k->GetGameObject()->AddComponent<LayoutElement>();
        // The values are passed on as they are, including -1, so each case sets just the sizes it
        // is about.
        le->SetMinWidth(s.minW);
        le->SetPreferredWidth(s.prefW);
        le->SetFlexibleWidth(s.flexW);
        le->SetMinHeight(s.minH);
        le->SetPreferredHeight(s.prefH);
        le->SetFlexibleHeight(s.flexH);
        kids.push_back(k);
    }
    // Layout is not run by the setters. One frame must be enough to place all the children.
    app.Step();
    for (std::size_t i = 0; i < kids.size(); ++i)
        ExpectCell(InGroup(group, kids[i]), c.expect[i], std::string(c.name) + " child " + std::to_string(i));
}

// Leaves the widths unset, so a column child gets its 270 from the group's control and expand
// settings and not from its own wishes.
ChildSpec H(float minH, float prefH, float flexH = -1) {
    ChildSpec s;
    s.minH = minH;
    s.prefH = prefH;
    s.flexH = flexH;
    return s;
}
// For children that keep their own size on an uncontrolled axis. The row case uses the widths,
// while its heights of 10 are replaced by 530.
ChildSpec Fixed(float w, float h) {
    ChildSpec s;
    s.sizeDelta = Vector2(w, h);
    return s;
}

// Two gaps of 5 leave 520 of the 530 units, and the preferred heights add up to 300. Expanding
// gives each child 220 / 3 = 73.333 more; weights 1, 2, 1 give 55, 110 and 55. The centred column
// starts at 30 + (530 - 310) / 2 = 140. In the squeezed case 120 units remain between a minimum of
// 60 and the preferred 300, a quarter of the way, so 20 to 100 becomes 40 and 20 to 150 becomes
// 52.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTable,
    ::testing::Values(
        GroupCase{"column at preferred sizes",
                  true,
                  {300, 600},
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {H(-1, 100), H(-1, 150), H(-1, 50)},
                  {{10, 30, 270, 100}, {10, 135, 270, 150}, {10, 290, 270, 50}}},
        GroupCase{"column centred",
                  true,
                  {300, 600},
                  TextAnchor::MiddleCenter,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {H(-1, 100), H(-1, 150), H(-1, 50)},
                  {{10, 140, 270, 100}, {10, 245, 270, 150}, {10, 400, 270, 50}}},
        GroupCase{"column expanded",
                  true,
                  {300, 600},
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  true,
                  false,
                  {H(-1, 100), H(-1, 150), H(-1, 50)},
                  {{10, 30, 270, 173.333f}, {10, 208.333f, 270, 223.333f}, {10, 436.667f, 270, 123.333f}}},
        GroupCase{"column shares by flexible weights",
                  true,
                  {300, 600},
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {H(-1, 100, 1), H(-1, 150, 2), H(-1, 50, 1)},
                  {{10, 30, 270, 155}, {10, 190, 270, 260}, {10, 455, 270, 105}}},
        GroupCase{"column squeezed between min and preferred",
                  true,
                  {300, 200},
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {H(20, 100), H(20, 150), H(20, 50)},
                  {{10, 30, 270, 40}, {10, 75, 270, 52.5f}, {10, 132.5f, 270, 27.5f}}},
        GroupCase{"row of fixed widths",
                  false,
                  {300, 600},
                  TextAnchor::UpperLeft,
                  false,
                  true,
                  false,
                  true,
                  false,
                  {Fixed(50, 10), Fixed(60, 10), Fixed(70, 10)},
                  {{10, 30, 50, 530}, {65, 30, 60, 530}, {130, 30, 70, 530}}},
        GroupCase{"column reversed",
                  true,
                  {300, 600},
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  false,
                  true,
                  {H(-1, 100), H(-1, 150), H(-1, 50)},
                  {{10, 240, 270, 100}, {10, 85, 270, 150}, {10, 30, 270, 50}}}),
    [](const auto& info) {
        // "column centred" turns into "column_centred", a name the test framework accepts.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

struct GridCase {
    // Appears in failure messages only. This suite passes no name function, so the framework
    // numbers its cases.
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    // Just positions: the size is the same 100 x 50 for every cell and is added in the test.
    std::vector<Vector2> expect;  // left, top of each cell
};

class GridTable : public UITest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTable, FillsCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    RectTransform* group =
        MakeRect("grid", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(300, 400));
    auto* grid = group->GetGameObject()->AddComponent<GridLayoutGroup>();
    // Replaces the children's own 10 x 10, whatever the constraint. No padding is set, so an upper
    // left block starts at exactly 0, 0.
    grid->SetCellSize(Vector2(100, 50));
    grid->SetSpacing(Vector2(10, 10));
    grid->SetConstraint(c.constraint);
    // The flexible case also gets 3, but its expected result has two columns, so the count has no
    // effect there. What decides is the width: two columns need 210 of the 300 units and three
    // would need 320.
    grid->SetConstraintCount(c.constraint == GridLayoutGroup::Constraint::FixedRowCount ? 2 : 3);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetChildAlignment(c.alignment);
    std::vector<RectTransform*> kids;
    // Five children do not fill the last line in any case, so the table also shows where a partly
    // filled row or column begins.
    for (int i = 0; i < 5; ++i)
        kids.push_back(
            MakeRect("c", group, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(10, 10)));
    app.Step();
    for (int i = 0; i < 5; ++i)
        ExpectCell(InGroup(group, kids[i]), Vector4(c.expect[i].x, c.expect[i].y, 100, 50),
                   std::string(c.name) + " cell " + std::to_string(i));
}

using GC = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
using GA = GridLayoutGroup::Axis;
// A step is 110 across and 60 down. From the upper right the first cell is in the third column, at
// 2 * 110 = 220. With two rows and a vertical axis the cells go down first, then on to the next
// column. The centred block is 320 x 110 in a group of 300 x 400, so it starts at -10 and 145; the
// short second row lines up with the block's left edge and is not centred by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridTable,
    ::testing::Values(GridCase{"flexible_fits_two_columns",
                               GC::Flexible,
                               5,
                               Corner::UpperLeft,
                               GA::Horizontal,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
                      GridCase{"three_columns",
                               GC::FixedColumnCount,
                               5,
                               Corner::UpperLeft,
                               GA::Horizontal,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
                      GridCase{"from_upper_right",
                               GC::FixedColumnCount,
                               5,
                               Corner::UpperRight,
                               GA::Horizontal,
                               TextAnchor::UpperLeft,
                               {{220, 0}, {110, 0}, {0, 0}, {220, 60}, {110, 60}}},
                      GridCase{"columns_first_with_two_rows",
                               GC::FixedRowCount,
                               5,
                               Corner::UpperLeft,
                               GA::Vertical,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
                      GridCase{"centred_block",
                               GC::FixedColumnCount,
                               5,
                               Corner::UpperLeft,
                               GA::Horizontal,
                               TextAnchor::MiddleCenter,
                               {{-10, 145}, {100, 145}, {210, 145}, {-10, 205}, {100, 205}}}));

class LayoutTest : public UITest {
protected:
    // A column of three children with preferred heights 100, 150, 50 (min 20 each).
    RectTransform* Column(VerticalLayoutGroup** out = nullptr) {
        RectTransform* group = MakeRect("col", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f),
                                        Vector2(0), Vector2(300, 600));
        auto* lg = group->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        lg->SetPadding(RectOffset{10, 20, 30, 40});
        lg->SetSpacing(5);
        // With expansion left on, the rows would share the spare height and no longer have their
        // preferred 100, 150 and 50.
        lg->SetChildForceExpandHeight(false);
        // The rows become children 0, 1 and 2 from top to bottom; later tests fetch them by index.
        for (float h : {100.0f, 150.0f, 50.0f})
            AddRow(group, h);
        // Optional, for a caller that needs the layout group itself.
        if (out) *out = lg;
        return group;
    }
    // Also used after the first layout to let the column grow. The minimum of 20 matters when the
    // space is tight or when the fitter asks for the minimum size.
    RectTransform* AddRow(RectTransform* group, float h) {
        RectTransform* k =
            MakeRect("row", group, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(10, 10));
        auto* le = k->GetGameObject()->AddComponent<LayoutElement>();
        le->SetMinHeight(20);
        le->SetPreferredHeight(h);
        return k;
    }
};

struct FitCase {
    ContentSizeFitter::FitMode mode;
    // The group's width is not part of the table, since the vertical fit must leave it alone.
    float expectHeight;
};

class FitterTable : public LayoutTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitterTable, FitsTheGroupToItsChildren) {
    RectTransform* group = Column();
    // Sits on the same object as the layout group: the group works out what its rows need and the
    // fitter makes that the object's height.
    auto* fitter = group->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(GetParam().mode);
    app.Step();
    EXPECT_NEAR(group->GetRect().height, GetParam().expectHeight, 1e-3f);
    EXPECT_NEAR(group->GetRect().width, 300.0f, 1e-3f);  // horizontal stays unconstrained
}

// Padding takes 30 + 40 and the gaps 2 * 5, so 80 is added to the rows: 3 * 20 + 80 = 140 at
// minimum and 300 + 80 = 380 at preferred size. Unconstrained keeps the 600 the group was made
// with.
INSTANTIATE_TEST_SUITE_P(Cases, FitterTable,
                         ::testing::Values(FitCase{ContentSizeFitter::FitMode::Unconstrained, 600},
                                           FitCase{ContentSizeFitter::FitMode::MinSize, 140},
                                           FitCase{ContentSizeFitter::FitMode::PreferredSize, 380}));

TEST_F(LayoutTest, FitterSizesTextToItsWrappedHeight) {
    RectTransform* rt =
        MakeRect("label", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(200, 10));
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    // Too long for one line of 200 units at size 30. The starting height of 10 is too small on
    // purpose, so the fitter has to change it.
    text->SetText("one two three four five six seven");
    auto* fitter = rt->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    app.Step();
    // The preferred height depends on the width the text wraps at, so the two agree only if the
    // final width was used for it.
    EXPECT_NEAR(rt->GetRect().height, text->PreferredHeight(), 1e-3f);
    // More than two lines proves that the text did wrap. The next check proves that the fitted
    // height hides none of them.
    EXPECT_GT(text->Layout().visibleLines, 2);
    EXPECT_EQ(text->Layout().visibleLines, text->Layout().lineCount);

    // The preferred width is that of the unwrapped text, so the label widens until everything fits
    // on a single line.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    app.Step();
    EXPECT_NEAR(rt->GetRect().width, text->PreferredWidth(), 1e-3f);
    EXPECT_EQ(text->Layout().lineCount, 1);
}

TEST_F(LayoutTest, ScrollContentGrowsWhenRowsAreAdded) {
    RectTransform* group = Column();
    group->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    app.Step();
    EXPECT_NEAR(group->GetRect().height, 380.0f, 1e-3f);
    // The new row costs its height plus one more gap: 380 + 60 + 5 = 445. Nothing asks for a
    // rebuild; adding a child has to trigger it.
    RectTransform* added = AddRow(group, 60);
    app.Step();
    EXPECT_NEAR(group->GetRect().height, 445.0f, 1e-3f);
    // The top is 30 for the padding, then 100, 150 and 50 for the rows before it and three gaps of
    // 5, which makes 345.
    ExpectCell(InGroup(group, added), Vector4(10, 345, 270, 60), "added row");
    // An inactive child gives up its gap as well as its height, so the column returns to exactly
    // 380.
    added->GetGameObject()->SetActive(false);
    app.Step();
    EXPECT_NEAR(group->GetRect().height, 380.0f, 1e-3f);
}

TEST_F(LayoutTest, IgnoredChildKeepsItsPlace) {
    RectTransform* group = Column();
    RectTransform* free =
        MakeRect("free", group, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(7, 7), Vector2(33, 33));
    // The column controls and expands widths, so without this flag the child would be moved and
    // stretched to 270.
    free->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    app.Step();
    ExpectNear2(free->AnchoredPosition(), Vector2(7, 7));
    EXPECT_FLOAT_EQ(free->GetRect().width, 33.0f);
}

TEST_F(LayoutTest, HigherPriorityElementWinsAndEqualPrioritiesTakeTheLargest) {
    RectTransform* rt =
        MakeRect("img", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(10, 10));
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 32)));
    // The image offers its sprite's width of 64. The utility reads the components directly, so no
    // frame is needed between the changes.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 64.0f);
    auto* le = rt->GetGameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 20.0f);  // priority 1 beats the image's 0
    le->SetLayoutPriority(0);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 64.0f);  // same priority: the larger
    // The higher priority is given together with an unset width. The element must be passed over,
    // not win with -1, so the image's 64 comes through.
    le->SetPreferredWidth(-1);
    le->SetLayoutPriority(5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 64.0f);  // unset values never win
}

TEST_F(LayoutTest, ForcedRebuildAppliesWithoutAFrame) {
    RectTransform* group = Column();
    RectTransform* first = group->GetChild(0) ? static_cast<RectTransform*>(group->GetChild(0)) : nullptr;
    // Stops the test before the pointer is used if the column has no first child.
    ASSERT_TRUE(first);
    // No frame is run in this test, so the row's place can only come from this call: 30 down for
    // the top padding, and 300 - 10 - 20 = 270 wide.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectCell(InGroup(group, first), Vector4(10, 30, 270, 100), "first row");
}

TEST_F(LayoutTest, ResizingTheGroupLaysOutAgain) {
    RectTransform* group = Column();
    // Settles the first layout, so that the resize alone is the reason for the second one.
    app.Step();
    group->SetSizeDelta(Vector2(500, 600));
    app.Step();
    // The new width less the side padding: 500 - 10 - 20 = 470.
    EXPECT_NEAR(InGroup(group, static_cast<RectTransform*>(group->GetChild(1))).z, 470.0f, 1e-3f);
}

TEST_F(LayoutTest, SettledLayoutStopsRebuilding) {
    RectTransform* group = Column();
    group->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The fitter changes the size of the very group it reads from, which could mark the layout for
    // rebuilding again each frame. After three frames it must have come to rest.
    app.RunFrames(3);
    // Counts what is waiting in the rebuilder as a whole, not just for this column.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

}  // namespace
}  // namespace uitest
